/*
 * Spends level-up items on a chosen piece of equipment. Whether a target is set decides between
 * two views: without one the list of pieces is updated and drawn, with one the quantity box. Left
 * and right change the number of levels, and the action button either drops the target or spends
 * the items and raises the piece. The box stays open afterwards, so the same piece can be raised
 * again.
 */
#include <algorithm>

#include "data/EquipData.h"
#include "data/ItemData.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/EquipGrid.h"
#include "form/parts/ItemList.h"
#include "game/Colors.h"
#include "game/Equip.h"
#include "library/graph/Graph.h"
#include "library/ui/Canvas.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BOX_WIDTH = 210;
constexpr int BOX_HEIGHT = 80;
constexpr int LVUP_FRAMES = 30;
constexpr int ICON_SIZE = 20;
/// Brings digits to the middle of a row as high as an icon.
constexpr int DIGIT_DROP = 7;

enum Action { ACTION_BACK, ACTION_ENHANCE };

/// Raises a piece by whole levels, one for each level-up item spent.
class EnhanceItemScreen : public SubForm {
public:
    EnhanceItemScreen() : SubForm(TYPE_ENHANCE_ITEM) {
        SetProcess(&EnhanceItemScreen::InitEnhanceItem, &EnhanceItemScreen::ProEnhanceItem,
                   &EnhanceItemScreen::DrawEnhanceItem);
    }

private:
    static ItemData& Item() { return ItemData::EquipLvup(); }
    // Tested when a piece is chosen and again before items are spent, since stock and level change
    // while the box is open.
    static bool CanRaise(const Equip& piece) { return Item().Num() > 0 && !piece.lvo_.IsLvMax(); }

    void InitEnhanceItem() {
        ResetEquipMarks();
        CreateEquipGrid(*this, scrollList_, SortEquips());
        CreateBackButton(backButton_);
        CreateActionButton(
            actionButton_,
            [](Graphics&, int action, float, float) { return action == ACTION_BACK ? "戻る" : "強化する"; },
            [this](const UIButton::Value& v) { v.o == ACTION_BACK ? target_.reset() : Enhance(); });
    }

    void ProEnhanceItem() {
        for (int& age : lvupAges_) ++age;
        std::erase_if(lvupAges_, [](int age) { return age > LVUP_FRAMES; });
        // The list does not update behind the box. The press that picks a piece cannot change the
        // quantity too, as ChooseLevels first runs on the next update.
        if (target_) return ChooseLevels();

        scrollList_->Update();
        if (const auto piece = scrollList_->GetSelectItem(); IsPushSelect() && piece && CanRaise(*piece)) {
            target_ = piece;
            levels_ = 1;
        }
    }

    void ChooseLevels() {
        // The limit is the smaller of the levels left and the items in stock: 3 levels left and 5
        // items give 3. It is held at 1 even if either has run out, which keeps the wrapping below
        // valid; CanRaise then stops the spending.
        const int most = std::max(1, std::min(Equip::GetLvMax() - target_->lvo_.lv_, Item().Num()));
        if (IsPushKeyRepeat(Canvas::KEY_LEFT)) --levels_;
        if (IsPushKeyRepeat(Canvas::KEY_RIGHT)) ++levels_;
        // The number wraps at both ends: left from 1 goes to the limit, right from the limit goes
        // to 1.
        if (levels_ < 1) levels_ = most;
        if (levels_ > most) levels_ = 1;
    }

    void Enhance() {
        if (!target_ || !CanRaise(*target_)) return;
        apdat_->PlaySe(R::Sound::SND_SE_EFF11);
        lvupAges_.push_back(0);
        // Cannot go below zero as long as levels_ is within the limit set by ChooseLevels.
        Item().SetNum(Item().Num() - levels_);
        // The amount is asked for again in each turn, so that it fits the level reached in the
        // turn before.
        for (int i = 0; i < levels_; ++i) target_->lvo_.AddExp(target_->lvo_.GetNextExp());
        // Saved after both the stock and the piece have changed, so the record does not hold one
        // without the other.
        apdat_->SaveSystem();
        // The old number might now exceed the stock or the levels left.
        levels_ = 1;
    }

    void DrawEnhanceItem(Graphics& g) { target_ ? DrawQuantity(g) : DrawPieces(g); }

    // Red marks an empty stock. DrawCounter uses it for the chosen number as well, which is still
    // 1 then.
    static const Motion& StockDigits() { return Item().Num() > 0 ? R::Com::NumWhite() : R::Com::NumRed(); }

    void DrawPieces(Graphics& g) {
        const RectF area = EquipGridArea(*scrollList_);
        DrawEquipGridTitle(g, area, "強化する装備の選択", [&](float w, float h) {
            Lib::LinkDraw row;
            AddItemIcon(row, Item(), ICON_SIZE)
                .AddMotion(R::Com::NumWhite(), 0, DIGIT_DROP, Lib::GLYPH_TIMES)
                .AddNum(StockDigits(), Item().Num(), 0, DIGIT_DROP)
                .Draw(g, w - 8, h / 2, ICON_SIZE, ANCHOR_RIGHT | ANCHOR_MIDDLE);
        });
        const RectF explain = DrawEnhanceEquipScroll(g, area, *scrollList_, true, true, false);
        DrawButtonBelow(g, *backButton_, explain, 2);
    }

    void DrawQuantity(Graphics& g) {
        const auto content = [&](float w, float h) {
            DrawTarget(g, w, h);
            DrawCounter(g, w, h);
        };
        const RectF box =
            DrawBox(g, view_->GameWidth / 2, view_->GameHeight / 2 - 10, BOX_WIDTH, BOX_HEIGHT, content, CENTRED);
        DrawButtonBelow(g, *actionButton_, box, 10, ACTION_BACK, 0.25f);
        DrawButtonBelow(g, *actionButton_, box, 10, ACTION_ENHANCE, 0.75f);
    }

    void DrawTarget(Graphics& g, float w, float h) const {
        target_->Model().Draw(g, w / 2, h - 50, ANCHOR_CENTER | ANCHOR_BOTTOM);

        Lib::LinkDraw row = BigLevel(target_->lvo_.lv_);
        if (target_->lvo_.IsLvMax()) {
            row.Add(4).AddText(g, colors::YELLOW, 12, "Max", 0, -1);
        } else {
            row.AddMotion(R::Com::NumGreen(), 0, 0, Lib::GLYPH_PLUS, Motion::ALL_LAYERS, 0, BIG_LEVEL_SCALE)
                .AddNum(R::Com::NumGreen(), levels_, 0, 0, 0, BIG_LEVEL_SCALE);
        }
        row.Draw(g, w / 2 - 4, h - 40, 7, CENTRED);

        // Each text rises by 33 and fades from 255 to 0 over its 30 frames. Several can be on
        // their way at once if the player enhances in quick succession.
        for (const int age : lvupAges_) {
            const float y = h - 60 + Graph::Easing(0, -33, LVUP_FRAMES, age, Graph::EASE_OUT);
            g.SetColor(colors::YELLOW, Graph::Easing(255, 0, LVUP_FRAMES, age, 0));
            Lib::DrawString(g, "LVUP!!", w / 2, y, CENTRED);
        }
    }

    void DrawCounter(Graphics& g, float w, float h) {
        g.SetColor(colors::WHITE);
        g.FillRect(0, h - 24, w - 1, 1);
        Lib::LinkDraw row;
        AddItemIcon(row, Item(), ICON_SIZE)
            .AddNum(StockDigits(), levels_, 0, DIGIT_DROP)
            .AddMotion(R::Com::NumWhite(), 0, DIGIT_DROP, Lib::GLYPH_SLASH)
            .AddNum(R::Com::NumWhite(), Item().Num(), 0, DIGIT_DROP)
            .Draw(g, w / 2, h - 12, ICON_SIZE, CENTRED);
        DrawLRArrow(g, w / 2 - 60, h - 12, 110, true, false, true);
    }

    /// The piece in the quantity box; none while the list shows.
    std::shared_ptr<Equip> target_;
    // Starts at 1 for each newly picked piece, and again after each enhancement.
    int levels_ = 1;
    /// The ages of the rising "LVUP!!" texts.
    std::vector<int> lvupAges_;
    EquipGridPtr scrollList_;
    ButtonPtr backButton_;
    ButtonPtr actionButton_;
};

}  // namespace

SubForm::Ptr SubForm::CreateEnhanceItem() {
    return std::make_shared<EnhanceItemScreen>();
}

}  // namespace kabbit::form
