/*
 * Steps title effects through their whole life and checks how their text is split and measured. An
 * effect holds at frame 0 until InitTextLength has been given a Graphics to measure with.
 */
#include "form/FontEffect.h"
#include "library/ui/Graphics.h"
#include "support/GameFixture.h"

namespace kabbit {
namespace {

class FontEffectTest : public GameFixture {
protected:
    Graphics g;
};

TEST_F(FontEffectTest, ATitleWaitsToBeMeasuredThenComesAndGoesOnTime) {
    const struct {
        const char* text;
        bool boss;
        int in, out;
    } cases[] = {{"Day 1 Start", false, 33, 46}, {"Boss Battle!!", true, 37, 61}};
    for (const auto& c : cases) {
        FontEffect title(c.text, c.boss);
        EXPECT_TRUE(title.Update());
        EXPECT_EQ(title.frame_, 0);
        EXPECT_FALSE(title.InitTextLength(g, 32));

        int in = 0;
        for (; title.step_ == 0; ++in) ASSERT_TRUE(title.Update());
        // Starts at 1 to count the last update, the one that returns false.
        int out = 1;
        while (title.Update()) ++out;
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(FontEffectTest, TextIsCutIntoCharactersNotBytes) {
    FontEffectBase title("大吉!");
    title.InitTextLength(g, 24);
    ASSERT_EQ(title.list_.size(), 3u);
    EXPECT_EQ(title.list_[1].text_, "吉");
    EXPECT_EQ(title.list_[2].x_, 48);
    // Two wide characters of 24 and a half-width one of 12 make 60.
    EXPECT_EQ(title.allW_, 60);
    // Already measured, so the call returns true and the new size is not needed.
    EXPECT_TRUE(title.InitTextLength(g, 12));
}

}  // namespace
}  // namespace kabbit
