/*
 * Runs the shop as a small state machine: an optional choice between buying and selling, the list
 * of goods, and two steps that animate a newly hired unit. Input and purchases are handled in
 * ProShop, but the hire animation is created while drawing, because only the drawn cell knows its
 * position on the screen; the next update then picks it up. Buying a feature that has its own menu
 * entry closes the shop and leads the main menu there. Rows point into the shop table, so marks
 * set on them outlast the list.
 */
#include <array>
#include <optional>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/LibMath.h"
#include "form/MenuForm.h"
#include "form/menu/MainStage.h"
#include "form/menu/MenuBadges.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Lists.h"
#include "form/parts/NewUnitEffect.h"
#include "form/parts/Prices.h"
#include "form/parts/ShopGoods.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int LIST_TOP = 24;
constexpr int COLUMNS = 4;
constexpr int CELLS_SHOWN = 8;
constexpr int CELL_WIDTH = 58;
constexpr int CELL_HEIGHT = 43;
constexpr int CELL_STEP_X = 59;
constexpr int CELL_STEP_Y = 45;
constexpr int TITLE_HEIGHT = 20;
constexpr int EXPLAIN_HEIGHT = 42;

/// The picture area of a cell.
constexpr RectF PICTURE{2, 2, CELL_WIDTH - 5, CELL_HEIGHT - 15};
// PICTURE spans 2 to 55 across and 2 to 30 down, so its centre is (28.5, 16). UNIT_FOOT is 28,
// just above its lower edge.
constexpr float PICTURE_CENTER = PICTURE.X + PICTURE.W / 2;
constexpr float PICTURE_MIDDLE = PICTURE.Y + PICTURE.H / 2;
constexpr float UNIT_FOOT = CELL_HEIGHT - 15;
constexpr int NOT_HIRED_TINT = Graphics::GetColorOfRGB(128, 128, 128);

constexpr int GET_FRAMES = 30;

enum Choice { CHOICE_BUY, CHOICE_SELL_ITEM, CHOICE_SELL_EQUIP };
// Indexed by Choice, so the two must keep the same order.
constexpr std::array<std::string_view, 3> ShopSelectList{"購入する", "アイテム売却", "装備売却"};

/// Where an upgrade takes the player: an entry of the main menu, and perhaps a home panel.
struct Unlock {
    int menu;
    std::optional<int> panel;
};

// Goods without a case here, hires among them, give nullopt, and the player stays in the shop.
// With an empty panel only the menu entry is selected and the main stage is left as it is.
std::optional<Unlock> UnlockOf(const ShopData& s) {
    switch (s.type_) {
    case ShopData::OPEN_COLLECTION: return Unlock{Menu::Collection, {}};
    case ShopData::OPEN_PICTURE_BOOK: return Unlock{Menu::Picture, {}};
    case ShopData::OPEN_ENHANCE_EQUIP: return Unlock{Menu::Blacksmith, {}};
    case ShopData::OPEN_STRENGTH: return Unlock{Menu::Training, MainStage::TYPE_TRAINING};
    case ShopData::OPEN_SHRINE: return Unlock{Menu::Carpenter, MainStage::TYPE_SHRINE};
    case ShopData::OPEN_WORK_SHOP: return Unlock{Menu::Carpenter, MainStage::TYPE_WORK_SHOP};
    case ShopData::SHRINE_UP:
    case ShopData::WORK_SHOP_UP: return Unlock{Menu::Carpenter, {}};
    default: return std::nullopt;
    }
}

/// Sells the permanent upgrades and hires new units. Once the player may sell, it starts with a choice of counters.
class ShopScreen : public SubForm {
public:
    explicit ShopScreen(MenuForm* parent) : SubForm(TYPE_SHOP, parent) {
        SetProcess(&ShopScreen::InitShop, &ShopScreen::ProShop, &ShopScreen::DrawShop);
    }

private:
    /// `Hired` lasts until the unit's cell has been drawn, which tells where the animation starts.
    enum class Step { Choice, List, Hired, Joining };

    struct Row {
        ShopData* goods;
        /// Frames since it was bought, while "Get!!" shows.
        std::optional<int> bought;
    };

    void InitShop() {
        totalDifficult_ = ShopData::TotalDifficulty();
        InitShopList();
        CreateActionButton(backButton_, "戻る", [this](const UIButton::Value&) { TouchBack(); });
        processStep_ = ShopData::OpenShopSale() ? Step::Choice : Step::List;

        CreateChoiceButton(*this, choiceButton_, std::bind_front(&ShopScreen::DrawChoice, this),
                           std::bind_front(&ShopScreen::Choose, this));
    }

    // Runs again whenever the player chooses to buy, and builds the rows anew. Clearing newDelete_
    // means that only cells drawn from here on lose their new mark in TouchBack; hires lose theirs
    // at once.
    void InitShopList() {
        for (ShopData& s : Xls::ShopDataList()) {
            s.newDelete_ = false;
            if (s.type_ == ShopData::UNIT_OPEN) s.new_ = false;
        }
        std::vector<Row> rows;
        for (ShopData* s : ShopGoods::Listed()) rows.push_back({s, {}});
        CreateScrollList(scrollList_, std::move(rows), CELLS_SHOWN, CELL_WIDTH, CELL_HEIGHT, CELL_STEP_X, CELL_STEP_Y,
                         COLUMNS)
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool isSelect, const Row& row) {
                DrawRowBox(g, w, h, UIButton::Marker);
                DrawCell(g, row, isSelect);
            });
    }

    void ProShop() {
        // Runs in every step, so the text keeps moving while a unit joins. Buy stores 0 after this
        // loop, so the values 0 to 30 can be drawn before the 31st increment clears the row.
        for (Row& row : scrollList_->list_) {
            if (row.bought && ++*row.bought > GET_FRAMES) row.bought.reset();
        }
        switch (processStep_) {
        case Step::Choice: break;
        case Step::List:
            UpdateMarkedList(*scrollList_);
            if (Row* row = scrollList_->GetSelectItem(); IsPushSelect() && row) Buy(*row);
            break;
        case Step::Hired:
            // DrawUnit sets the effect during drawing; until then there is nothing to animate.
            if (newUnitEffect_) processStep_ = Step::Joining;
            break;
        case Step::Joining: newUnitEffect_->Update(); break;
        }
    }

    void Buy(Row& row) {
        ShopData& s = *row.goods;
        if (!ShopGoods::CanBuy(s, totalDifficult_)) return;
        ShopGoods::Buy(s);
        row.bought = 0;
        // A hire needs the selected cell in view, because the Hired step can't end before that
        // cell has been drawn.
        ScrollToSelection();

        const bool isHire = s.type_ == ShopData::UNIT_OPEN;
        if (isHire) processStep_ = Step::Hired;
        apdat_->PlaySe(isHire ? R::Sound::SND_SE_BONUS3 : R::Sound::SND_SE_PI4);
        if (!parent_) return;
        parent_->SetMenuNew();
        OpenMenu(s);
    }

    /// The select key buys a cell that has been dragged out of view as well.
    void ScrollToSelection() {
        // Top edge of the selected row within the list. Selection 9 lies in row 9 / 4 = 2, at 90:
        // with the camera at 100 that gives -10, above the limit of -21, and the list stays; with
        // the camera at 120 it gives -30, and the camera is reset.
        const float top = CELL_STEP_Y * (scrollList_->Select() / COLUMNS) - scrollList_->Camera();
        if (top > -CELL_HEIGHT / 2 && top < scrollList_->listArea_.H - CELL_HEIGHT / 2) return;
        scrollList_->ResetSlipCameraValue();
        scrollList_->ResetCamera();
    }

    /// Returns to the main menu to show a feature that has just opened.
    void OpenMenu(const ShopData& s) {
        const std::optional<Unlock> unlock = UnlockOf(s);
        if (!unlock) return;
        parent_->SetMainMenuScrollList(unlock->menu);
        // Recomputing the badges would take the new entry's away.
        parent_->MenuCloseStart(false);
        if (unlock->panel) parent_->SetMainStage(*unlock->panel);
    }

    void Choose(int choice) {
        if (choice == CHOICE_BUY) {
            processStep_ = Step::List;
            InitShopList();
        } else {
            // processStep_ stays at Choice, so closing the sale screen leads back to the choice.
            Push(choice == CHOICE_SELL_ITEM ? CreateShopSaleItem() : CreateShopSaleEquip());
        }
    }

    void TouchBack() {
        // While a unit is joining, the button only ends the animation. The effect and the step
        // must go together, since Joining uses the effect without a check; the unit then shows in
        // its cell again.
        if (processStep_ == Step::Hired || processStep_ == Step::Joining) {
            newUnitEffect_.reset();
            processStep_ = Step::List;
            return;
        }
        for (ShopData& s : Xls::ShopDataList()) {
            // Only goods whose cell has been drawn lose the mark, so the others are still new on
            // the next visit.
            if (s.newDelete_) s.new_ = false;
            s.CheckOpen();
        }
        if (processStep_ == Step::List && ShopData::OpenShopSale()) {
            processStep_ = Step::Choice;
        } else {
            Back();
        }
    }

    void DrawShop(Graphics& g) {
        if (processStep_ == Step::Choice) {
            return DrawButtonBelow(g, *backButton_, DrawChoiceBox(g, *choiceButton_, ShopSelectList.size(), SlideX()),
                                   3);
        }
        // In the Hired step this is the call that creates newUnitEffect_, by way of DrawCell and
        // DrawUnit. The box of the effect is drawn afterwards and so lies over the counter.
        DrawCounter(g);
        if (processStep_ != Step::Joining) return;
        const RectF box = newUnitEffect_->Draw(g);
        if (newUnitEffect_->IsOver()) DrawButtonBelow(g, *backButton_, box, 4);
    }

    void DrawChoice(Graphics& g, float w, float h, int choice) const {
        DrawButtonFace(g, w, h, 11, ShopSelectList.at(choice));
        if (choice == CHOICE_BUY && MenuBadges::HasNews(Menu::Shop)) {
            DrawNew(g, 6, h / 2 - 1, ANCHOR_MIDDLE, 8, "NEW", true);
        }
    }

    void DrawCounter(Graphics& g) {
        const RectF list = scrollList_->GetListArea(view_->GameWidth / 2 + SlideX(), LIST_TOP, ANCHOR_CENTER);
        DrawListRows(g, *scrollList_, list, {.isTouch = processStep_ == Step::List});
        DrawMoneyTitle(g, list, 2, TITLE_HEIGHT, "ショップ");

        const auto explain = [&](float w, float h) {
            const Row* row = scrollList_->GetSelectItem();
            if (row) ShopGoods::DrawExplain(g, *row->goods, totalDifficult_, w, h);
        };
        const RectF box = DrawBoxBelow(g, list, 1, EXPLAIN_HEIGHT, explain);
        if (processStep_ == Step::List) DrawButtonBelow(g, *backButton_, box, 3);
    }

    void DrawCell(Graphics& g, const Row& row, bool isSelect) {
        ShopData& s = *row.goods;
        s.newDelete_ = true;

        g.SetColor(96, 96, 96);
        g.FillRect(PICTURE.X, PICTURE.Y, PICTURE.W, PICTURE.H);
        if (s.type_ == ShopData::UNIT_OPEN) {
            DrawUnit(g, s, isSelect);
        } else {
            g.PushBlendColor(s.CheckTermDifficult(totalDifficult_) ? colors::WHITE : colors::BLACK);
            // The icon moves up by 3 while a price stands below it.
            s.DrawIcon(g, PICTURE_CENTER, PICTURE_MIDDLE - (s.IsLvMax() ? 0 : 3), CENTRED);
            g.PopBlendColor();
        }
        if (!s.IsLvMax()) DrawCost(g, s);
        if (s.new_) DrawNewMark(g, 3, 3, ANCHOR_LEFT, loopCounter_);
        if (row.bought) DrawGet(g, *row.bought);
        ShopGoods::DrawLevels(g, s, CELL_WIDTH, CELL_HEIGHT);
    }

    void DrawUnit(Graphics& g, const ShopData& s, bool isSelect) {
        const FighterModel& unit = Xls::FighterModelList()[s.unitId_];
        if (processStep_ == Step::Hired && isSelect) {
            // Adding the origin turns the place within the cell into one on the screen, which the
            // effect needs as it is drawn outside the list. It may be created again on each
            // drawing until ProShop moves on to Joining.
            newUnitEffect_.emplace(unit, g.OriginFX() + PICTURE_CENTER, g.OriginFY() + UNIT_FOOT);
        }
        // The effect shows this unit itself, so the cell leaves it out. The models are compared by
        // address, not by content.
        if (newUnitEffect_ && &newUnitEffect_->Model() == &unit) return;

        // A hired unit keeps its colours, one that is found but not hired is greyed, and the rest
        // are blended with black.
        const int tint = s.find_ ? NOT_HIRED_TINT : colors::BLACK;
        g.PushBlendColor(s.IsBuy() ? colors::WHITE : tint);
        unit.DrawSample(g, PICTURE_CENTER, UNIT_FOOT, 0, 1);
        g.PopBlendColor();
    }

    static void DrawCost(Graphics& g, const ShopData& s) {
        constexpr float FOOT = CELL_HEIGHT - 14;
        // The number comes first, because its left edge, which depends on the digits, decides
        // where the coin goes.
        const Lib::NumArea number = Lib::DrawNum(g, PriceDigits(s.Cost(), User().Money()), ToInt(s.Cost()),
                                                 CELL_WIDTH - 4, FOOT, 0, ANCHOR_RIGHT | ANCHOR_BOTTOM);
        DrawCoin(g, number.X - 1, FOOT, ANCHOR_RIGHT | ANCHOR_BOTTOM, 0.5f);
    }

    static void DrawGet(Graphics& g, int frame) {
        // The offset begins and ends at 0 and bends upwards in between, so the text is back in
        // place at GET_FRAMES, just before ProShop clears the row.
        const int hop = Lib::Bezier(0, -20, 0, GET_FRAMES, frame);
        g.SetColor(255, 255, 160);
        Lib::DrawStringBold(g, 11, "Get!!", PICTURE_CENTER + 3, PICTURE_MIDDLE + hop,
                            Graphics::GetColorOfRGB(204, 66, 0), CENTRED);
    }

    Step processStep_ = Step::List;
    int totalDifficult_ = 0;
    // Created by DrawUnit and dropped by TouchBack. Joining is entered only while it holds a
    // value.
    std::optional<NewUnitEffect> newUnitEffect_;
    ButtonPtr backButton_;
    ButtonPtr choiceButton_;
    ScrollListPtr<Row> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateShop(MenuForm* parent) {
    return std::make_shared<ShopScreen>(parent);
}

}  // namespace kabbit::form
