/*
 * Shows a stamp card that slides in, receives a stamp on its first blank cell, waits for the
 * player, and slides out again. A small state machine with one frame counter drives both the
 * timing and the drawing, and each change of step restarts the counter. The cell is marked as
 * taken when the stamping ends, but the prize is mailed and the data saved only after the card has
 * left. A card without blank cells is then reset for the next round.
 */
#include <algorithm>

#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "ext/util/LinkDraw.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int COLUMNS = 5;
constexpr int CELL_WIDTH = 30;
constexpr int CELL_HEIGHT = 42;
constexpr int MARGIN = 8;
// Five cells with a margin around each: 5 * 38 + 8 = 198.
constexpr int CARD_WIDTH = COLUMNS * (CELL_WIDTH + MARGIN) + MARGIN;
// Room for two rows, 2 * 50 + 8 = 108, so a card holds ten cells at most without spilling over.
constexpr int CARD_HEIGHT = 2 * (CELL_HEIGHT + MARGIN) + MARGIN;

constexpr int SLIDE_FRAMES = 30;
// The seal is drawn pressed from frame SEAL_DOWN up to, but not including, SEAL_UP. The stamping
// step goes on until STAMP_FRAMES has passed.
constexpr int SEAL_DOWN = 20;
constexpr int SEAL_UP = 40;
constexpr int STAMP_FRAMES = 60;

/// Presses the seal on a card's next cell, and mails that cell's prize when the card has left again.
class StampSheetScreen : public SubForm {
public:
    explicit StampSheetScreen(StampSheet& sheet) : SubForm(TYPE_STAMP_SHEET), card_(sheet) {
        SetProcess(&StampSheetScreen::InitStampSheet, &StampSheetScreen::ProStampSheet,
                   &StampSheetScreen::DrawStampSheet);
    }

private:
    enum class Step { SlideIn, Stamp, Wait, SlideOut };

    bool IsDaily() const { return card_.type_ == StampSheet::TYPE_DAILY; }

    std::optional<int> FirstBlankCell() const {
        for (int i = 0; i < std::ssize(card_.sheet_); ++i) {
            if (!card_.sheet_[i].isGet_) return i;
        }
        return std::nullopt;
    }

    void InitStampSheet() {
        // Fixed once for the whole visit. After the stamping FirstBlankCell would name the
        // following cell, and the wrong prize would be sent. A card that is already full falls
        // back to cell 0.
        cell_ = FirstBlankCell().value_or(0);
        // The button is drawn only in the Wait step, so the card leaves after it has been stamped.
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) { SetStep(Step::SlideOut); });
    }

    void SetStep(Step step) {
        processStep_ = step;
        // Every step counts from 0; a step set without this would start partway through its
        // animation.
        frame_ = 0;
    }

    void ProStampSheet() {
        switch (processStep_) {
        case Step::SlideIn:
            // Moves on in the 31st update, so the card is first shown at frame 30, the end of its
            // path.
            if (++frame_ > SLIDE_FRAMES) SetStep(Step::Stamp);
            break;
        case Step::Stamp:
            // An equality test, so the sound plays once, in the same frame in which the seal goes
            // down.
            if (++frame_ == SEAL_DOWN) apdat_->PlaySe(R::Sound::SND_SE_BEEP5);
            if (frame_ > STAMP_FRAMES) {
                // Changes only the card in memory; SendPrize saves it.
                card_.sheet_.at(cell_).isGet_ = true;
                SetStep(Step::Wait);
            }
            break;
        case Step::Wait: break;
        case Step::SlideOut:
            if (++frame_ > SLIDE_FRAMES) {
                // Pop follows directly, so the prize goes out once per visit.
                SendPrize();
                Pop();
            }
            break;
        }
    }

    void SendPrize() {
        // Looked up before the card can be reset below, while the cell still belongs to the round
        // just played.
        const ItemData& item = card_.sheet_.at(cell_).Item();
        std::vector<Mail>& mail = User().mail_;
        if (IsDaily()) {
            // Adds one mail for each piece, so a dailyNum_ of 3 puts three equal mails in the box.
            // The lower bound of 0 matters because a negative count would turn into a huge
            // unsigned one.
            mail.insert(mail.end(), std::max(item.dailyNum_, 0), Mail::Daily(item.id_));
        } else {
            mail.push_back(Mail::Ad(item.id_));
        }
        card_.lastGetTime_ = Lib::DateNowValue();
        // With the last cell taken, the card starts over. This must follow the mail, which needs
        // the cell's item, and precede the save.
        if (!FirstBlankCell()) card_.Reset();
        apdat_->SaveSystem();
    }

    int Swing() const {
        // An offset from the centre: the card starts one screen width to the right, and on the way
        // out ends one screen width to the left.
        if (processStep_ == Step::SlideIn) return Lib::Bezier(view_->GameWidth, -80, 0, SLIDE_FRAMES, frame_);
        if (processStep_ == Step::SlideOut) return Lib::Bezier(0, 120, -view_->GameWidth, SLIDE_FRAMES, frame_);
        return 0;
    }

    void DrawStampSheet(Graphics& g) {
        const int x = view_->GameWidth / 2 + Swing();
        const RectF card = DrawBox(
            g, x, view_->GameHeight / 2, CARD_WIDTH, CARD_HEIGHT, [&](float w, float h) { DrawCard(g, w, h); },
            CENTRED);

        const auto title = [&](float, float h) {
            if (const ShopData* shop = card_.Shop()) DrawLabel(g, 10, shop->Name(), 8, h / 2 - 1);
        };
        DrawBox(g, card.X, card.Y - 4, card.W - 2, 20, title, ANCHOR_BOTTOM);

        // Drawn in no other step, which keeps the player from leaving before the stamp is made.
        if (processStep_ == Step::Wait) DrawButtonBelow(g, *button_, card, 4);
    }

    void DrawCard(Graphics& g, float w, float h) const {
        g.PushAlpha(64);
        Lib::DrawMotion(g, IsDaily() ? R::Yurane::Icon60() : R::Com::ItemIcon(), w / 2, h / 2, 0, Motion::ALL_LAYERS,
                        CENTRED, IsDaily() ? 1.5f : 5);
        g.PopAlpha();

        for (int i = 0; i < std::ssize(card_.sheet_); ++i) {
            // Cells fill the card row by row: index 7 is column 2 of row 1, at x 8 + 2 * 38 = 84
            // and y 8 + 50 = 58.
            const int x = MARGIN + i % COLUMNS * (CELL_WIDTH + MARGIN);
            const int y = MARGIN + i / COLUMNS * (CELL_HEIGHT + MARGIN);
            Lib::DrawBox(g, x, y, CELL_WIDTH, CELL_HEIGHT,
                         [&](float cellW, float cellH) { DrawCell(g, i, cellW, cellH); });
        }
    }

    void DrawCell(Graphics& g, int index, float w, float h) const {
        const StampSheet::Sheet& cell = card_.sheet_[index];
        g.SetColor(colors::BLACK, 64);
        g.FillRect(0, 0, w, h);
        g.SetColor(colors::WHITE);
        g.DrawRect(0, 0, w - 1, h - 1);
        g.SetColor(128, 128, 128, 200);
        // The width is used for both sides on purpose of shape: a square of 26 behind the icon,
        // with the lower part of the cell left for the text.
        g.FillRect(2, 2, w - 4, w - 4);

        const ItemData& item = cell.Item();
        item.Draw(g, w / 2, w / 2, CENTRED);
        if (IsDaily() && item.dailyNum_ > 1) {
            Lib::LinkDraw()
                .AddMotion(R::Com::NumYellow(), 0, 0, Lib::GLYPH_TIMES)
                .AddNum(R::Com::NumYellow(), item.dailyNum_)
                .Draw(g, w - 2, 2, 7, ANCHOR_RIGHT);
        }

        if (index == cell_ && processStep_ == Step::Stamp) {
            // From frame 20 to 39 the seal moves 4 up and to the left, onto the cell.
            const int press = frame_ >= SEAL_DOWN && frame_ < SEAL_UP ? -4 : 0;
            Lib::DrawMotion(g, R::Com::Hanko(), w / 2 + 7 + press, w / 2 + 6 + press, 0, Motion::ALL_LAYERS, CENTRED);
        }
        if (!cell.isGet_) return;
        g.SetRotate(cell.angle_, 0, 0);
        Lib::DrawMotion(g, R::Com::Stamp(), w / 2 + cell.ofsX_, h / 2 + cell.ofsY_, 0, Motion::ALL_LAYERS, CENTRED);
        // The rotation must be undone, or the text and the cells drawn later would be tilted as
        // well.
        g.SetRotate(0, 0, 0);
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, 8, "Get!!", w / 2, h - 3, ANCHOR_CENTER | ANCHOR_BOTTOM);
    }

    // Refers to the caller's card, which must outlive the screen; stamps are written straight into
    // it.
    StampSheet& card_;
    /// The cell being stamped.
    int cell_ = 0;
    Step processStep_ = Step::SlideIn;
    int frame_ = 0;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateStampSheet(StampSheet& sheet) {
    return std::make_shared<StampSheetScreen>(sheet);
}

}  // namespace kabbit::form
