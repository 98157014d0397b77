/*
 * Runs the pause between two days of a stage, in which the player spends resources on levels, may
 * change the formation and then starts the next day. Opening the screen records the achievement
 * points and builds a grid of cells from the current formation. Each update refreshes the cells,
 * and a push on an upgradable one pays its cost and raises its level. Closing the formation form
 * rebuilds the grid, while starting the next day carries the state over, advances the day, saves,
 * and then resets the battle form before this screen closes.
 */
#include "data/StageData.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "form/upgrade/LvupObject.h"
#include "game/Colors.h"
#include "game/DayRecord.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int LEFT = 20;
constexpr int TOP = 4;
constexpr int WIDTH = 280;
constexpr int HEADER_HEIGHT = 20;
constexpr int EXPLAIN_HEIGHT = 32;
constexpr int GAP = 3;
constexpr int TEXT_X = 8;

constexpr int COLUMNS = 4;
// Two rows of COLUMNS cells; further rows are reached by scrolling.
constexpr int CELLS_SHOWN = 8;
constexpr int CELL_WIDTH = 60;
constexpr int CELL_HEIGHT = 46;
constexpr int CELL_GAP = 2;

// The values also place the buttons in DrawStageClear: 0 is the left half, 1 the right.
enum Choice { CHANGE_FORMATION, NEXT_DAY };

/// Empty for a blank cell.
using Cell = std::optional<upgrade::LvupObject>;

/// The capacities, the deck's buildings, a blank and the deck's units, filled up to whole rows.
std::vector<Cell> ListCells() {
    // Empty deck slots are skipped, and the two passes over the same slots put buildings before
    // units. The closing loop adds blanks until the last row is full, so 9 cells become 12.
    std::vector<Cell> cells;
    const Force force = PlayerData::GetFormation();
    // Only an estimate: the blanks are not counted in it, and the vector grows by itself if they
    // need more room.
    cells.reserve(Point::MAX + force[FORCE_UNITS].size());
    for (int type = 0; type < Point::MAX; ++type) cells.emplace_back(type);
    for (const auto& slot : force[FORCE_UNITS]) {
        if (slot && slot->AsChip()) cells.emplace_back(slot->AsChip());
    }
    // An emplace_back without arguments makes an empty optional, which is drawn as a blank cell.
    cells.emplace_back();
    for (const auto& slot : force[FORCE_UNITS]) {
        if (slot && slot->AsFighter()) cells.emplace_back(slot->AsFighter());
    }
    while (cells.size() % COLUMNS != 0) cells.emplace_back();
    return cells;
}

void DrawCell(Graphics& g, int w, int h, int, bool, const Cell& cell) {
    if (cell) {
        cell->DrawCell(g, w, h, UIButton::Marker);
    } else {
        upgrade::LvupObject::DrawBlankCell(g, w, h, UIButton::Marker);
    }
}

void DrawChoice(Graphics& g, float w, float h, int choice) {
    DrawButtonFace(g, w, h, 11, choice == NEXT_DAY ? "次のステージへ" : "部隊変更");
}

/// The night between two days, in which the leftover wood and stone buy levels. Nothing is saved until it ends.
class StageClearScreen : public SubForm {
public:
    StageClearScreen() : SubForm(TYPE_STAGE_CLEAR) {
        SetProcess(&StageClearScreen::InitStageClear, &StageClearScreen::ProStageClear,
                   &StageClearScreen::DrawStageClear);
    }

private:
    void InitStageClear() {
        // Done here and not in InitStageClearScrollList, which runs again after each formation
        // change and would repeat it.
        SaveAchievePoint(Player().stageScore_, User());
        InitStageClearScrollList();
        CreateChoiceButton(*this, button_, DrawChoice,
                           [this](int choice) { choice == NEXT_DAY ? StartNextDay() : ChangeFormation(); });
    }

    void InitStageClearScrollList() {
        CreateScrollList(scrollList_, ListCells(), CELLS_SHOWN, CELL_WIDTH, CELL_HEIGHT, CELL_WIDTH + CELL_GAP,
                         CELL_HEIGHT + CELL_GAP, COLUMNS)
            .SetRenderScroll(DrawCell);
        // Attached on every rebuild along with the new cells. The flag itself is not reset, so the
        // introduction does not come back after a formation change.
        scrollList_->onEvent_ = [this](const TouchEvent&) { gridTouched_ = true; };
    }

    upgrade::LvupObject* Selected() const {
        Cell* cell = scrollList_->GetSelectItem();
        // There are two ways to have nothing: no selected cell, or a selected blank. Otherwise the
        // pointer and then the optional are dereferenced, giving the address of the object inside
        // the list; a rebuild of the list makes it invalid.
        return cell && *cell ? &**cell : nullptr;
    }

    void ProStageClear() {
        UpdateMarkedList(*scrollList_);
        for (Cell& cell : scrollList_->list_) {
            if (cell) cell->Update();
        }
        upgrade::LvupObject* chosen = Selected();
        // Everything is checked before any resource is taken, so a push on a blank or on something
        // that can't be raised costs nothing.
        if (!IsPushSelect() || !chosen || !chosen->CheckLvUP()) return;
        // The cost is read before LvUP, so that the price paid belongs to the level that CheckLvUP
        // has just approved.
        const auto [type, amount] = chosen->Cost();
        Player().point_.at(type).Add(-amount);
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        chosen->LvUP();
    }

    void ChangeFormation() {
        const Ptr formation = CreateFormation(false, true);
        // The deck may have changed in that form, so the cells are listed anew when it closes.
        formation->closeEvent_ = [this] { InitStageClearScrollList(); };
        Push(formation);
    }

    void StartNextDay() {
        // The carry-over and the new day number must both be in place before SaveGame, or the save
        // would still describe the finished day.
        CarryOver(Player(), User());
        S::Game::Int::SetDay(S::Game::Int::Day() + 1);
        apdat_->SaveGame();

        GameForm& battle = *apdat_->frmGame_;
        battle.stopBgm_ = false;
        // Init comes before the change of state, so the battle enters STATE_START already reset
        // for the new day.
        battle.Init();
        battle.ChangeState(GameForm::STATE_START);
        Pop();
    }

    void DrawStageClear(Graphics& g) {
        constexpr int MIDDLE = WIDTH / 2;
        // All positions below are relative to this origin, until the matching PopOrigin. Each box
        // is placed from the bottom of the one above, so a change of height moves the rest along.
        g.PushOrigin(LEFT, TOP);
        const RectF header = DrawBox(
            g, MIDDLE, 0, WIDTH, HEADER_HEIGHT, [&](float w, float h) { DrawHeader(g, w, h); }, ANCHOR_CENTER);
        const RectF grid = scrollList_->GetListArea(MIDDLE - 3, header.Bottom() + GAP, ANCHOR_CENTER);
        DrawListRows(g, *scrollList_, grid);
        const RectF explain = DrawBox(
            g, MIDDLE, grid.Bottom() + GAP, WIDTH, EXPLAIN_HEIGHT, [&](float w, float h) { DrawExplain(g, w, h); },
            ANCHOR_CENTER);
        for (const int choice : {CHANGE_FORMATION, NEXT_DAY}) {
            // With MIDDLE at 140 the two button centres fall at x 70 and 210.
            button_->Draw(g, MIDDLE / 2 + MIDDLE * choice, explain.Bottom() + GAP, RoomyClick(choice).Mark(), choice,
                          ANCHOR_CENTER);
        }
        g.PopOrigin();
    }

    static void DrawHeader(Graphics& g, float w, float h) {
        const int days = apdat_->Stage().days_.at(S::Game::Int::StageIndex());
        // The day is counted from 0, so day 0 of 10 reads "1/10".
        DrawLabel(g, 12, LT("Day <0> Clear", ToText(S::Game::Int::Day() + 1) + "/" + ToText(days)), 4, h / 2);

        // Leaves two columns of 26 at the right edge: in a width of 280, wood starts at 228 and
        // stone at 254.
        float x = w - 52;
        for (const int type : {Point::WOOD, Point::STONE}) {
            const Point& resource = Player().point_[type];
            R::Com::Icon().Draw(g, x, 1, type);
            Lib::DrawNumF(g, resource.IsValueMax() ? R::Com::NumYellow() : R::Com::NumWhite(), resource.Value(), x + 19,
                          12, ANCHOR_RIGHT);
            x += 26;
        }
    }

    void DrawExplain(Graphics& g, float w, float h) const {
        const auto drawLine = [&](int size, const std::string& text, float y) {
            g.SetColor(colors::WHITE);
            // TEXT_X is kept free on both sides, so a box 280 wide leaves 264 for the text.
            DrawFitted(g, size, text, w - 2 * TEXT_X, TEXT_X, y);
        };
        // A selected cell alone is not enough: the introduction stays until the grid has been
        // touched.
        if (const upgrade::LvupObject* cell = Selected(); cell && gridTouched_) {
            drawLine(En() ? 9 : 10, cell->Explain(), h / 4);
            cell->DrawGain(g, w, h * 3 / 4 - 1);
            return;
        }
        const int size = En() ? 8 : 10;
        drawLine(size, LT("木材、鉱石でKabbitや施設を強化"), h / 4);
        drawLine(size, LT("強化は <0> 攻略中有効", apdat_->Stage().Name()), h * 3 / 4 - 1);
    }

    ScrollListPtr<Cell> scrollList_;
    ButtonPtr button_;
    /// Until then the explanation box introduces the screen.
    bool gridTouched_ = false;
};

}  // namespace

SubForm::Ptr SubForm::CreateStageClear() {
    return std::make_shared<StageClearScreen>();
}

}  // namespace kabbit::form
