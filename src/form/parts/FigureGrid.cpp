/*
 * Puts the enemies in collection order and draws the cells and the page of a figure grid.
 * CollectEnemy walks the enemy table twice, bosses first, and asks FollowersOf which others belong
 * directly behind an enemy. The drawing methods keep no state of their own; DrawPage hangs the
 * title, the information box and the button on the grid's area, so they slide together.
 */
#include "form/parts/FigureGrid.h"

#include <algorithm>

#include "data/EnemyModel.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/util/NumberText.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int GRID_TOP = 24;
constexpr int TITLE_HEIGHT = 20;
constexpr int GAP = 2;
constexpr int LABEL_SIZE = 9;
constexpr int LABEL_INSET = 3;

/// The ids of the enemies that `e` brings onto the field, one level deep. Negative ids stand for none.
std::vector<int> FollowersOf(const EnemyModel& e) {
    switch (e.atkType_) {
    case EnemyModel::ATK_BREEDING:
    case EnemyModel::ATK_RUSH:
    case EnemyModel::ATK_LINE: return e.breedingId_;
    // Missiles are enemies with records of their own, which the loop below looks up.
    case EnemyModel::ATK_MISSILE: break;
    default: return {};
    }
    std::vector<int> ids;
    for (const int missileId : e.missileEnemyId_) {
        const EnemyModel* missile = Xls::EnemyModelList().Find(missileId);
        // For a boss, the mascots that a breeding missile releases go into the list ahead of the
        // missile itself.
        if (missile && missile->missileType_ == EnemyModel::MISSILE_BREEDING && e.isBoss_) {
            for (const int id : missile->missileBreedingId_) {
                if (id >= 0 && Xls::EnemyModelList()[id].resFolder_ == EnemyModel::RES_MASCOT) ids.push_back(id);
            }
        }
        ids.push_back(missileId);
    }
    return ids;
}

}  // namespace

// With `count` at 0, a boss that brings two new enemies gets 1 and they get 2 and 3. When the walk
// reaches those two later, `add` refuses them and their own followers are skipped as well.
std::vector<EnemyModel*> CollectEnemy(int& count) {
    std::vector<EnemyModel*> order;
    const auto add = [&](EnemyModel& e) {
        // An enemy can be brought along by several others, so a repeat is refused and keeps its
        // first number.
        if (e.isNotResist_ || std::find(order.begin(), order.end(), &e) != order.end()) return false;
        e.workId_ = ++count;
        order.push_back(&e);
        return true;
    };
    for (const bool bosses : {true, false}) {
        for (EnemyModel& e : Xls::EnemyModelList()) {
            // Stands before the filter, so records that get no number are reset too.
            e.newDelete_ = false;
            if (e.isBoss_ != bosses || !add(e)) continue;
            for (const int id : FollowersOf(e)) {
                if (id >= 0) add(Xls::EnemyModelList()[id]);
            }
        }
    }
    return order;
}

void FigureGrid::DrawCellFrame(Graphics& g, int w, int h, bool isSelect) {
    g.SetColor(colors::BLACK);
    g.FillRect(0, 0, w, h);
    g.SetColor(isSelect ? colors::GREEN : colors::WHITE);
    g.DrawRect(0, 0, w - 1, h - 1);
    g.SetColor(96, 96, 96);
    // Starting at 2 leaves a black line, one pixel wide, between the outline and the grey.
    g.FillRect(2, 2, w - 4, h - 4);
}

void FigureGrid::DrawUnknown(Graphics& g, int w, int h) {
    DrawLabel(g, 16, "?", w / 2, h / 2, ANCHOR_CENTER);
}

void FigureGrid::DrawCellLabels(Graphics& g, int w, int number, bool isNew) const {
    g.SetColor(colors::WHITE);
    // A negative number means that none is shown.
    if (number >= 0) Lib::DrawShadowString(g, LABEL_SIZE, ToText(number), LABEL_INSET, LABEL_INSET, 0, colors::BLACK);
    if (isNew) DrawNewMark(g, w - LABEL_INSET, LABEL_INSET, ANCHOR_RIGHT, loopCounter_);
}

void FigureGrid::DrawPage(Graphics& g, ScrollList& grid, std::string_view title, int infoHeight, Lib::FuncBox info) {
    const RectF area = grid.GetListArea(view_->GameWidth / 2 + SlideX(), GRID_TOP, ANCHOR_CENTER);
    DrawListRows(g, grid, area, {.isMark = false});
    DrawBoxAbove(g, area, GAP, TITLE_HEIGHT, [&](float, float h) { DrawLabel(g, 12, title, 8, h / 2); });
    // The information box is drawn first, as its returned area places the button. `button_` must
    // have been created by then.
    DrawButtonBelow(g, *button_, DrawBoxBelow(g, area, GAP, infoHeight, info), GAP);
}

}  // namespace kabbit::form
