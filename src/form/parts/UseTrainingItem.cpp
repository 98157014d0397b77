/*
 * Lets the player spend stamina or training items to cut a unit's remaining training time, in a
 * dialog over the screen. One button serves all rows: the row number passed to its callbacks picks
 * stamina, an item or the way back, and its index_ also tells the footer what to explain. Touch
 * takes the cost and calls Shorten, and Update reports the end once the player leaves or the time
 * runs out.
 */
#include "form/parts/UseTrainingItem.h"

#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "ext/util/LinkDraw.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/ItemList.h"
#include "form/parts/Texts.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int MINUTES_PER_STAMINA = 30;
constexpr std::int64_t MILLIS_PER_MINUTE = 60'000;

constexpr int BOX_WIDTH = 200;
constexpr int BOX_PADDING = 5;
constexpr int ROW_GAP = 5;
constexpr int STRIP_HEIGHT = 16;
constexpr int STRIP_GAP = 4;
constexpr int DARKNESS = 168;
constexpr int ROW_WIDTH = 160;

void DrawStaminaRow(Graphics& g, float w, float h) {
    Lib::DrawMotion(g, R::Com::Stamina(), 8, h / 2, 0, Motion::ALL_LAYERS, ANCHOR_MIDDLE, 0.5f);
    Lib::DrawString(g, 9, "スタミナを使う", 20, h / 2 - 1, ANCHOR_MIDDLE);

    const Motion& white = R::Com::NumWhite();
    // Reads as the stamina left, a red minus 1, a slash and the maximum; the 1 matches what Touch
    // takes.
    Lib::LinkDraw()
        .AddNum(white, ToInt(User().stamina_.Value()))
        .AddMotion(R::Com::NumRed(), 0, 0, Lib::GLYPH_MINUS)
        .AddNum(R::Com::NumRed(), 1)
        .AddMotion(white, 0, 0, Lib::GLYPH_SLASH)
        .AddNum(white, User().stamina_.ValueMax())
        .Draw(g, w - 8, h / 2, white.GetBoundingRect(0).H, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

}  // namespace

bool UseTrainingItem::HaveTrainingItem() {
    return !OwnedItems({ItemData::TYPE_STRENGTH}).empty();
}

// The owned items are listed once here, so row numbers stay fixed while the dialog is open, even
// when an item runs out.
UseTrainingItem::UseTrainingItem(FighterModel& fighter, MyFormBase& screen)
    : fighter_(fighter), screen_(screen), items_(OwnedItems({ItemData::TYPE_STRENGTH})) {
    UIButton& rows = screen_.CreateButton(button_);
    rows.index_ = STAMINA_ROW;
    rows.SetSize(ROW_WIDTH, WideButtonHeight());
    rows.Render = [this](Graphics& g, float w, float h, int row) { DrawRow(g, w, h, row); };
    rows.TouchEvent = [this](const UIButton::Value& v) { Touch(v.num); };
    rows.MarkerEvent = [this](const UIButton::Value& v) { button_->index_ = v.num; };
}

UseTrainingItem::~UseTrainingItem() {
    // The callbacks hold this dialog's address, so the button must leave the screen before the
    // dialog is gone.
    screen_.RemoveButton(button_);
}

bool UseTrainingItem::Update() const {
    return end_ || fighter_.LvUpTime() <= 0;
}

void UseTrainingItem::Touch(int row) {
    button_->index_ = row;
    if (row == BackRow()) {
        end_ = true;
    } else if (row == STAMINA_ROW) {
        if (User().stamina_.value_ <= 0) return;
        User().stamina_.value_ -= 1;
        Shorten(MINUTES_PER_STAMINA);
    } else if (ItemData& item = ItemAt(row); item.Num() > 0) {
        // An item used up keeps its row but no longer does anything, as the count is checked on
        // each touch.
        item.SetNum(item.Num() - 1);
        // The item's value counts hours: 2 gives 120 minutes.
        Shorten(item.value_ * 60);
    }
}

void UseTrainingItem::Shorten(int minutes) {
    // The constant has 64 bits, so the product does too; 120 minutes become 7,200,000.
    fighter_.AddLvupTime(minutes * MILLIS_PER_MINUTE);
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_PI4);
    AppData::GetInstance().SaveSystem();
}

void UseTrainingItem::Draw(Graphics& g) {
    const GameView& view = GameView::GetInstance();
    const int pitch = WideButtonHeight() + ROW_GAP;
    const auto rows = [&](float w, float) {
        for (int row = 0; row <= BackRow(); ++row) {
            button_->Draw(g, w / 2, BOX_PADDING + pitch * row, UIButton::Click(0, row).Mark(row != BackRow()), row,
                          ANCHOR_CENTER);
        }
    };
    SubForm::FillDark(g, DARKNESS);
    // Each row brings a gap, and the last one's is taken off again: with two items there are four
    // rows, so the height is 4 * pitch - 5 + 10.
    const RectF box = SubForm::DrawBox(g, view.GameWidth / 2, view.GameHeight / 2, BOX_WIDTH,
                                       (BackRow() + 1) * pitch - ROW_GAP + 2 * BOX_PADDING, rows, CENTRED);

    const auto header = [&](float w, float) { DrawHeader(g, w); };
    const auto footer = [&](float, float) { DrawFooter(g); };
    // Both strips hang on the box that was returned, and so follow its height.
    SubForm::DrawBox(g, box.X, box.Y - STRIP_GAP, BOX_WIDTH, STRIP_HEIGHT, header, ANCHOR_BOTTOM);
    SubForm::DrawBox(g, box.X, box.Bottom() + STRIP_GAP, BOX_WIDTH, STRIP_HEIGHT, footer, ANCHOR_TOP);
}

void UseTrainingItem::DrawRow(Graphics& g, float w, float h, int row) const {
    DrawWideButton(g, w);
    if (row == STAMINA_ROW) {
        DrawStaminaRow(g, w, h);
    } else if (row == BackRow()) {
        Lib::DrawString(g, "戻る", w / 2, h / 2 - 1, CENTRED);
    } else {
        DrawItemButton(g, ItemAt(row), w, h);
    }
}

void UseTrainingItem::DrawHeader(Graphics& g, float w) const {
    fighter_.DrawSample(g, 20, STRIP_HEIGHT, 0, 1);
    DrawLabel(g, 12, fighter_.Name(), 40, STRIP_HEIGHT / 2);
    Lib::DrawTime(g, fighter_.LvUpTime() / 1000, w - 8, STRIP_HEIGHT / 2 + 1, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

void UseTrainingItem::DrawFooter(Graphics& g) const {
    const int row = button_->index_;
    if (row == BackRow()) return;
    DrawLabel(g, 10, row == STAMINA_ROW ? "トレーニング時間を30分短縮" : ItemAt(row).Explain(), 4,
              STRIP_HEIGHT / 2 - 1);
}

}  // namespace kabbit::form
