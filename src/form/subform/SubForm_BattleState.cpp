/*
 * Shows a read-only table of battle bonuses, each row with a title and a value. The rows are
 * fetched from BattleStateInfo::List in the init step and not on each draw. After that the screen
 * only scrolls them, and the list's area places the title above it and the back button below.
 */
#include "data/ShopData.h"
#include "form/SubForm.h"
#include "form/parts/BattleStateInfo.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_IN_VIEW = 6;
constexpr int ROW_WIDTH = 220;
constexpr int ROW_HEIGHT = 20;
constexpr int TITLE_HEIGHT = 22;
constexpr int FONT_SIZE = 10;
constexpr int SIDE = 4;
constexpr int TEXT_LEFT = 28;

void DrawRow(Graphics& g, const BattleStateInfo& row, float w, float h) {
    // For shop rows id_ is an index into the shop table, so a negative one must not reach the
    // lookup.
    if (row.type_ == BattleStateInfo::TYPE_SHOP && row.id_ >= 0) {
        Xls::ShopDataList()[row.id_].DrawIcon(g, SIDE, h / 2 - 0.5f, ANCHOR_MIDDLE);
    }
    DrawLabel(g, FONT_SIZE, row.title_, TEXT_LEFT, h / 2);
    DrawLabel(g, FONT_SIZE, row.value_, w - SIDE, h / 2, ANCHOR_RIGHT);
    g.SetColor(164, 164, 164);
    // Rows are stacked without a gap, their step being their height, so this one-pixel line is
    // what parts them.
    g.FillRect(0, h - 1, w, 1);
}

/// A table of what the upgrades and the figures add to every battle.
class BattleStateScreen : public SubForm {
public:
    explicit BattleStateScreen(MenuForm* parent) : SubForm(TYPE_BATTLE_STATE, parent) {
        SetProcess(&BattleStateScreen::InitBattleState, &BattleStateScreen::ProBattleState,
                   &BattleStateScreen::DrawBattleState);
    }

private:
    void InitBattleState() {
        CreateScrollList(scrollList_, BattleStateInfo::List(), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT)
            .SetRenderScroll(
                [](Graphics& g, int w, int h, int, bool, const BattleStateInfo& row) { DrawRow(g, row, w, h); });
        CreateBackButton(button_);
    }

    void ProBattleState() { scrollList_->Update(); }

    void DrawBattleState(Graphics& g) {
        // The slide is already in this area, so the title and the button that hang on it move
        // along.
        const RectF area = CentredListArea(*scrollList_, SlideX());
        DrawBoxAbove(g, area, 6, TITLE_HEIGHT,
                     [&g](float, float h) { DrawLabel(g, FONT_SIZE, "戦闘ステータス", SIDE, h / 2); });
        DrawListRows(g, *scrollList_, area, {.isMark = false, .backColor = true});
        DrawButtonBelow(g, *button_, area, 4, RoomyClick());
    }

    ScrollListPtr<BattleStateInfo> scrollList_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateBattleState(MenuForm* parent) {
    return std::make_shared<BattleStateScreen>(parent);
}

}  // namespace kabbit::form
