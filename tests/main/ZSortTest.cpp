/*
 * Checks the drawing order of ZSort: entries are added with a position and a chip, sorted, then
 * drawn through the chip's obj_, here a Marker that records the x it gets.
 */
#include "game/FighterBase.h"
#include "library/ui/Graphics.h"
#include "main/ZSort.h"
#include "support/BattleFixture.h"

namespace kabbit {
namespace {

/// Notes the x at which it is drawn.
class Marker : public FighterBase {
public:
    Marker(Chip& chip, std::vector<float>& drawn) : FighterBase(*chip.field_, 0, chip, false, 0), drawn_(drawn) {}
    void Draw(Graphics&, float x, float, float) override { drawn_.push_back(x); }

private:
    std::vector<float>& drawn_;
};

using ZSortTest = BattleFixture;

TEST_F(ZSortTest, DrawsThisFramesEntriesByDepthThenInOrderOnWholePixels) {
    std::vector<float> drawn;
    Chip& chip = Cell(0, 0);
    chip.obj_ = &field().Create<Marker>(chip, drawn);
    ZSort::Add(99, 0, 0, chip);

    ZSort::Clear();
    // The third number is the depth, drawn from low to high, and the two entries at 20 keep their
    // order. Fractions are cut towards zero: 12.9 becomes 12 and -0.5 becomes 0, not -1.
    ZSort::Add(12.9f, 0, 30, chip);
    ZSort::Add(2, 0, 20, chip);
    ZSort::Add(1, 0, 20, chip);
    ZSort::Add(-0.5f, 0, 10, chip);
    ZSort::Sort();
    Graphics g;
    ZSort::Draw(g);
    EXPECT_EQ(drawn, (std::vector<float>{0, 2, 1, 12}));
}

}  // namespace
}  // namespace kabbit
