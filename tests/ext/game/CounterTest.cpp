/*
 * Checks two counters: one that turns experience into levels through callbacks, and one that rolls
 * a shown number towards its target. Both keep state between calls, so the steps of a test build
 * on each other.
 */
#include <gtest/gtest.h>

#include "ext/game/LvupObject.h"
#include "ext/game/PointAnime.h"
#include "ext/util/LibStream.h"

namespace kabbit {
namespace {

LvupObject FiveLevels() {
    // The total experience at which each level starts: level 1 at 0, level 5 at 100. At level n
    // the entry n is the next goal.
    return {[] { return 5; }, [](int lv) { return std::array{0, 10, 30, 60, 100}.at(lv); }};
}

TEST(LvupObjectTest, GainsAndLosesLevelsAndStopsAtTheLast) {
    struct Step {
        int add, gained, lv, exp, missing, percent;
    };
    LvupObject level = FiveLevels();
    // 35 lies 5 into the 30 points between 30 and 60, so 16.7 % is cut to 16. Experience stops at
    // 100 and at 0, whatever is added or taken.
    for (const Step step : {Step{10, 1, 2, 10, 20, 0}, Step{25, 1, 3, 35, 25, 16}, Step{1000, 2, 5, 100, 0, 100},
                            Step{50, 0, 5, 100, 0, 100}, Step{-95, -4, 1, 5, 5, 50}, Step{-99, 0, 1, 0, 10, 0}}) {
        SCOPED_TRACE(step.add);
        EXPECT_EQ(level.AddExp(step.add), step.gained);
        EXPECT_EQ(level.lv_, step.lv);
        EXPECT_EQ(level.exp_, step.exp);
        EXPECT_EQ(level.GetNextExp(), step.missing);
        EXPECT_EQ(level.GetNextExpRatio(), step.percent);
    }
}

TEST(LvupObjectTest, PreviewsAnAddition) {
    const auto preview = [](int lv, int exp, int add) {
        bool isMax = false;
        const int gained = FiveLevels().CheckAddExp(lv, exp, add, isMax);
        return std::pair{gained, isMax};
    };
    EXPECT_EQ(preview(1, 0, 35), std::pair(2, false));
    EXPECT_EQ(preview(3, 35, 100), std::pair(2, true));
    // A preview counts no losses, although 5 points would mean level 1.
    EXPECT_EQ(preview(3, 35, -30), std::pair(0, false));
    EXPECT_EQ(preview(5, 100, 1), std::pair(0, true));
}

TEST(LvupObjectTest, StoresOnlyLevelAndExperience) {
    LvupObject level = FiveLevels();
    level.SetLv(4);
    const LvupObject loaded = Lib::GetCopy(level);
    EXPECT_EQ(loaded.lv_, 4);
    EXPECT_EQ(loaded.exp_, 60);
    // The callbacks are not stored, so a loaded object needs them again before it can work out
    // levels.
    EXPECT_FALSE(loaded.LvMax);
}

TEST(PointAnimeTest, AnInterruptedRollStartsAgainFromTheSettledValue) {
    PointAnime counter(100);
    counter.Set(150);
    for (int i = 0; i < 5; ++i) counter.Update();
    EXPECT_GT(counter.Point(), 120);

    counter.Set(120);
    // The roll to 150 never finished, so 100 is still the settled value and the new roll begins
    // there.
    EXPECT_EQ(counter.Point(), 100);
    for (int i = 0; i <= PointAnime::Length; ++i) counter.Update();
    counter.Set(0);
    EXPECT_EQ(counter.Point(), 120);
}

}  // namespace
}  // namespace kabbit
