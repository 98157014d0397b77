/*
 * Drives a scroll list with simulated touches and keys, one host step per frame, and checks
 * selection, scrolling and drawing. ShowList builds a list whose rows equal their indices and
 * hooks it into the form: each update moves the list and notes confirmed rows and long touches,
 * and each drawing notes the rows drawn. The tests then act through the host's input and compare
 * these notes with the list's own state. The last test covers tree rows, which unfold into the
 * same flat list.
 */
#include <numeric>

#include "ext/ui/ScrollChild.h"
#include "support/WidgetFixture.h"
#include "surface/GameView.h"

namespace kabbit {
namespace {

using Ints = std::vector<int>;
using platform::Key;

constexpr int LEFT = 100;
constexpr int TOP = 40;
constexpr int CELL = 16;

/// A list of numbers in 16-pixel cells, updated and drawn as a screen does it.
class ScrollListTest : public WidgetFixture {
protected:
    void ShowList(int count, int showMax = 4, int div = 1, bool sideMode = false) {
        Ints rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        form->CreateScrollList(list, rows, showMax, CELL, CELL, CELL, CELL, div, sideMode);
        list->SetRenderScroll([this](Graphics&, int, int, int, bool, int row) { drawn.push_back(row); });

        form->onUpdate = [this] {
            // A handler called during Update may remove the list and so empty this pointer, which
            // is why it is tested again after the update and before each use.
            if (!list) return;
            list->Update();
            longTouches += list && list->IsLongTouch() ? 1 : 0;
            if (FormBase::IsPushSelect() && list) chosen.push_back(list->Select());
        };
        Show([this](Graphics& g) {
            drawn.clear();
            if (list) list->DrawList(g, LEFT, TOP, twoTaps);
        });
    }

    // The middle of a row in an unscrolled list of one column: row 1 is at 40 + 16 + 8 = 64.
    static float RowY(int row) { return TOP + row * CELL + CELL / 2; }

    ScrollListPtr<int> list;
    bool twoTaps = false;
    Ints drawn;
    Ints chosen;
    int longTouches = 0;
};

TEST_F(ScrollListTest, DrawsTheWindowAndOneLineMore) {
    ShowList(10, 6, 3);
    // Six cells in three columns make two lines; the line after them is drawn too, which gives
    // nine rows.
    EXPECT_EQ(drawn.size(), 9U);
    EXPECT_EQ(list->listArea_, RectF(LEFT, TOP, 3 * CELL, 2 * CELL));
    // Ten rows fill four lines, two more than the window shows, and two lines are six rows.
    EXPECT_EQ(list->ScrollMax(), 6);

    list->Set(9);
    host.Step();
    EXPECT_EQ(drawn, (Ints{6, 7, 8, 9}));
}

TEST_F(ScrollListTest, ATouchSelectsAndASecondTapConfirms) {
    twoTaps = true;
    ShowList(10);
    Press(LEFT + 5, RowY(2));
    EXPECT_EQ(list->Select(), 2);
    Release();
    Tap(LEFT + 5, RowY(1));
    EXPECT_EQ(chosen, Ints{});
    Tap(LEFT + 5, RowY(1));
    EXPECT_EQ(chosen, Ints{1});

    // Row 4 is drawn as the extra line, but its middle at 112 lies below the window's end at 104.
    Tap(LEFT + 5, RowY(4));
    EXPECT_EQ(list->Select(), 1) << "the line below the window is clipped away";

    // With true the row counts as touched already, so a single tap confirms it.
    list->Set(3, true);
    Tap(LEFT + 5, RowY(3));
    EXPECT_EQ(chosen, (Ints{1, 3}));
}

TEST_F(ScrollListTest, ADragOfMoreThanThreePixelsIsNoLongerATap) {
    ShowList(10);
    Press(LEFT + 5, RowY(1));
    DragTo(LEFT + 8, RowY(1));
    Release();
    EXPECT_EQ(chosen, Ints{1});

    Press(LEFT + 5, RowY(2));
    DragTo(LEFT + 9, RowY(2));
    Release();
    EXPECT_EQ(chosen, Ints{1});
}

TEST_F(ScrollListTest, ADragGoesOnOutsideTheListAndLeavesTheSelectionBehind) {
    ShowList(20);
    Press(LEFT + 5, RowY(0));
    DragTo(LEFT + 5, RowY(0) - 5);
    // The finger is now left of the list. The camera follows the whole way of 40 pixels, or two
    // and a half rows, so row 2 is the first one drawn.
    DragTo(10, RowY(0) - 40);
    EXPECT_EQ(list->Camera(), 40);
    EXPECT_EQ(drawn, (Ints{2, 3, 4, 5, 6}));
    EXPECT_EQ(list->Select(), 0);
}

TEST_F(ScrollListTest, AFlingCoastsInWholePixelsAndStopsAtTheEnd) {
    ShowList(7, 4, 1, true);
    Press(LEFT + 50, TOP + 5);
    DragTo(LEFT + 40, TOP + 5);
    Release();
    // The release carries on with the drag's 10 pixels and then slows: steps of 10, 8, 6 and 5 fit
    // a loss of a fifth per frame, cut to whole pixels.
    for (const float expected : {20, 28, 34, 39}) {
        EXPECT_EQ(list->CamX(), expected);
        host.Step();
    }
    host.Step(20);
    EXPECT_EQ(list->CamX(), 3 * CELL);
    EXPECT_EQ(list->ScrollValue(), 3);
}

TEST_F(ScrollListTest, PullingPastTheStartStretchesAndSpringsBack) {
    ShowList(10);
    Press(LEFT + 5, TOP + 1);
    DragTo(LEFT + 5, TOP + 11);
    DragTo(LEFT + 5, TOP + 21);
    // The further the list is stretched, the less a drag adds: the second 10 pixels count only
    // 6.875, as 10 of the 32 allowed are used up.
    EXPECT_FLOAT_EQ(list->EffectCamera(), 10 + 10 * (1 - 10.0f / 32));
    DragTo(LEFT + 5, TOP + 130);
    EXPECT_EQ(list->EffectCamera(), 2 * CELL);

    Release();
    EXPECT_FLOAT_EQ(list->EffectCamera(), 2 * CELL * 0.85f);
    host.Step(30);
    // Shrinking by 0.85 a frame alone would leave about 0.2 pixels here, so the rest has to snap
    // to zero.
    EXPECT_EQ(list->EffectCamera(), 0);
    EXPECT_EQ(list->Camera(), 0);
}

TEST_F(ScrollListTest, HoldingARowOrTheSelectKeyIsOneLongTouch) {
    ShowList(10);
    Press(LEFT + 5, RowY(1));
    host.Step(20);
    EXPECT_EQ(longTouches, 0);
    host.Step();
    EXPECT_EQ(longTouches, 1);
    // Holding on must not report the same touch again.
    host.Step(50);
    Release();
    EXPECT_EQ(longTouches, 1);

    TapKey(Key::Return);
    EXPECT_TRUE(list->IsShortTouch());
    host.Events().SetKey(Key::Return, true);
    host.Step(50);
    EXPECT_EQ(longTouches, 2);
}

TEST_F(ScrollListTest, KeysWrapRoundAGrid) {
    ShowList(8, 6, 3);
    struct Move {
        int from;
        Key key;
        int to;
    };
    // The last line holds only 6 and 7. Moves sideways wrap within a line, and a move into the
    // missing ninth cell ends on 7, whether it comes from 2, 4 or 7.
    for (const Move move : {Move{5, Key::Right, 3}, Move{3, Key::Left, 5}, Move{6, Key::Down, 0}, Move{1, Key::Up, 7},
                            Move{2, Key::Up, 7}, Move{7, Key::Right, 7}, Move{4, Key::Down, 7}}) {
        list->Set(move.from);
        TapKey(move.key);
        EXPECT_EQ(list->Select(), move.to) << "from " << move.from;
        EXPECT_EQ(list->ScrollValue(), move.to >= 6 ? 3 : 0) << "from " << move.from;
    }
}

TEST_F(ScrollListTest, AHeldScrollButtonRepeatsAndStopsAtTheEnd) {
    ShowList(6);
    Show([this](Graphics& g) {
        GameView::AddTouch(g, list->idScrollChange_, 0, 0, 20, 20, {0, 1});
        GameView::AddTouch(g, list->idScrollChange_, 0, 50, 20, 20, {0, 2});
    });
    Press(10, 60);
    // One move at first, then repeats: the next ten frames cover the remaining four rows and stop
    // at the last.
    host.Step(10);
    EXPECT_EQ(list->Select(), 1);
    host.Step(10);
    Release();
    EXPECT_EQ(list->Select(), 5);
    EXPECT_EQ(list->ScrollValue(), 2);

    Tap(10, 10);
    Tap(10, 10);
    EXPECT_EQ(list->Select(), 3);
}

TEST_F(ScrollListTest, KeysCanScrollRoundWithoutMovingTheSelection) {
    ShowList(6);
    form->onUpdate = [this] { list->UpdateScroll(); };
    Ints firstRows;
    for (const Key key : {Key::Down, Key::Down, Key::Down, Key::Up, Key::Up, Key::Left}) {
        TapKey(key);
        firstRows.push_back(drawn.front());
    }
    // Six rows in a window of four leave 0, 1 and 2 as first rows, and both directions wrap among
    // them. Left does nothing in a single column.
    EXPECT_EQ(firstRows, (Ints{1, 2, 0, 2, 1, 1}));
    EXPECT_EQ(list->Select(), 0);
}

TEST_F(ScrollListTest, MovingByLinesTakesTheSelectionAlong) {
    struct Move {
        int add;
        bool wrap;
        int select;
        float camera;
    };
    ShowList(10, 4, 2);
    // Two columns make five lines with two in view, so the camera ends at three lines. Without
    // wrapping a move stops at the end; with it, going back from the start selects the last row.
    for (const Move move : {Move{1, false, 2, CELL}, Move{-2, false, 0, 0}, Move{-1, true, 9, 3 * CELL},
                            Move{1, false, 9, 3 * CELL}, Move{1, true, 0, 0}}) {
        form->SlipScrollControl(list->valueScroll_, move.add, false, move.wrap);
        EXPECT_EQ(list->Select(), move.select);
        EXPECT_EQ(list->Camera(), move.camera) << "selecting " << move.select;
    }

    ShowList(3);
    list->SlipScrollControl(1, false, false);
    EXPECT_EQ(list->Select(), 1);
    EXPECT_EQ(list->Camera(), 0) << "a list that fits its window never scrolls";
}

TEST_F(ScrollListTest, AnEmptyListSelectsNothingUntilItHasRows) {
    ShowList(0);
    list->Set(3);
    EXPECT_EQ(list->Select(), -1);
    TapKey(Key::Down);
    TapKey(Key::Up);
    list->PageLR();
    list->Update(true, true);
    EXPECT_EQ(list->Select(), -1);
    EXPECT_EQ(list->GetSelectItem(), nullptr);

    // The row is added behind the list's back; the next update has to notice it and select it.
    list->list_.push_back(42);
    host.Step();
    EXPECT_EQ(*list->GetSelectItem(), 42);
}

TEST_F(ScrollListTest, HandlersMayRemoveTheirOwnList) {
    int removals = 0;
    // Taking any arguments lets one lambda serve as all three kinds of handler. It destroys the
    // list while the list is still handling the input, so nothing after the call may touch it.
    const auto remove = [&, this](auto&&...) {
        form->RemoveScrollList(list);
        ++removals;
    };

    ShowList(10);
    list->selectChangeEvent_ = remove;
    Tap(LEFT + 5, RowY(2));
    ShowList(10);
    list->selectChangeEvent_ = remove;
    TapKey(Key::Down);
    ShowList(10);
    list->onEvent_ = remove;
    Tap(LEFT + 5, RowY(0));
    ShowList(2);
    list->clickEvent_ = remove;
    // A tap inside the window but below the last row still raises the click event.
    Tap(LEFT + 5, RowY(3));

    EXPECT_EQ(removals, 4);
    EXPECT_TRUE(form->ScrollLists().empty());
}

TEST_F(ScrollListTest, TreeRowsUnfoldBeneathTheirParent) {
    using Child = ScrollChild<char>;
    ScrollListPtr<Child::Ptr> tree;
    form->CreateScrollList(tree, {}, 4, CELL, CELL, CELL);
    const auto rows = [&] {
        std::string text;
        // One dot per level, then the letter, so the text shows both order and depth.
        for (const Child::Ptr& row : tree->list_) text += std::string(row->level_, '.') + row->object_;
        return text;
    };

    // The group starts folded. Of its children only b starts open, so the x beneath c stays
    // hidden.
    const Child::Ptr group = Child::AddChild(*tree, 'A', {'b', 'c'}, false, true, [&](char value) {
        return Child::CreateChild(*tree, value, {'x'}, value == 'b');
    });
    Child::AddLeaf(*tree, 'Z');
    group->OpenClose();
    EXPECT_EQ(rows(), "A.b..x.cZ");

    // The new row goes after b and everything unfolded beneath b, not directly behind b itself.
    group->Add('n', tree->list_[1].get());
    EXPECT_EQ(rows(), "A.b..x.n.cZ");
    // Removing b takes its visible x out of the list as well.
    group->Remove(*tree->list_[1]);
    EXPECT_EQ(rows(), "A.n.cZ");
    group->OpenClose();
    EXPECT_EQ(rows(), "AZ");
}

}  // namespace
}  // namespace kabbit
