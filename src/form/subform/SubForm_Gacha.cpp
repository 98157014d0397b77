/*
 * Runs a fortune drawing as a small state machine: processStep_ decides what ProGacha updates,
 * what DrawStage paints and which buttons DrawGacha offers. A drawing starts in Reveal, either
 * bought with the offer buttons or paid for with an item picked on the pushed ticket screen. The
 * steps then run Shaking, Banner if there is a bonus, Dealing, Dealt, ListOpening, List and back
 * to Idle. Timed steps move on by themselves from ProGacha, while Dealt and List wait for the
 * action button, handled in Act. They share the counter frame_, which SetStep restarts.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Fortune.h"
#include "form/parts/GachaFont.h"
#include "form/parts/GachaItem.h"
#include "form/parts/Lists.h"
#include "form/parts/Prices.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int SHAKE_FRAMES = 100;
constexpr int FADE_FRAMES = 10;
constexpr int CARD_STAGGER = 6;
constexpr int LIST_OPEN_FRAMES = 20;

constexpr int ROWS_SHOWN = 5;
constexpr int ROW_WIDTH = 220;
constexpr int ROW_HEIGHT = 24;
constexpr int LIST_PADDING = 3;
constexpr int BONUS_BORDER = 4;

/// The centres of the cards, as shares of the area's width and height.
constexpr std::array<std::array<float, 2>, Fortune::COUNT_MAX> CARD_PLACES{{
    // clang-format off
    {0.2f, 0.18f}, {0.4f, 0.18f}, {0.6f, 0.18f}, {0.8f, 0.18f},
                   {0.3f, 0.5f},  {0.7f, 0.5f},
    {0.2f, 0.82f}, {0.4f, 0.82f}, {0.6f, 0.82f}, {0.8f, 0.82f},
    // clang-format on
}};

constexpr int FORTUNE_BOX_FRAME = 1;
constexpr int FORTUNE_BOX_SCALE = 5;
/// What is painted down the box, a character to a line.
constexpr std::string_view BOX_LABEL = "お み く じ";

// Chooses only the label of actionButton_. The click handler ignores it and Act goes by
// processStep_, so whoever draws the button must pass the label that fits the step.
enum Action { ACTION_BACK, ACTION_NEXT };
enum DrawKind { DRAW_SINGLE, DRAW_MULTI };

/// The fortune drawing: the box is shaken, a bonus may be announced, the cards unfold, and the prizes are listed.
class GachaScreen : public SubForm {
public:
    explicit GachaScreen(MenuForm* parent) : SubForm(TYPE_GACHA, parent) {
        SetProcess(&GachaScreen::InitGacha, &GachaScreen::ProGacha, &GachaScreen::DrawGacha);
    }

private:
    // The order matters: DrawGacha treats every step from ListOpening on as one that shows the
    // prize list, so a new step without the list belongs before it.
    enum class Step { Idle, Shaking, Banner, Dealing, Dealt, ListOpening, List };

    static int CountOf(int kind) { return kind == DRAW_SINGLE ? 1 : Fortune::MaxGachaCount(); }

    void InitGacha() {
        gachaMoney_ = PointAnime(User().Money());
        gachaTicket_ = Fortune::OwnedTickets();
        CreateActionButton(
            actionButton_, [](Graphics&, int action, float, float) { return action == ACTION_BACK ? "戻る" : "次へ"; },
            [this](const UIButton::Value&) { Act(); });

        CreateChoiceButton(*this, drawButton_, DrawOffer, [this](int kind) {
            const int count = CountOf(kind);
            if (User().Ticket() >= count * Gacha::Cost) Reveal(Fortune::Buy(count));
        });

        CreateActionButton(ticketButton_, "チケット", [this](const UIButton::Value&) {
            // Reveal runs while the ticket screen is still on top. That screen calls this function
            // and then pops itself, uncovering a drawing already in Shaking.
            Push(CreateGachaTicket([this](ItemData& ticket) { Reveal(Fortune::Redeem(ticket)); }));
        });
    }

    void SetStep(Step step) {
        processStep_ = step;
        frame_ = 0;
    }

    // Takes over a draw whose prizes and bonus are already settled; the steps that follow only
    // present them. Cards and list are rebuilt, so no earlier prize remains.
    void Reveal(Fortune fortune) {
        gachaBonusRate_ = fortune.gachaBonusRate_;
        gachaItems_.clear();
        // Later cards get shorter waits: with ten prizes the first is given 60, the second 54 and
        // the last 6.
        int wait = CARD_STAGGER * static_cast<int>(fortune.prizes_.size());
        for (const Get& prize : fortune.prizes_) {
            gachaItems_.emplace_back(prize, wait);
            wait -= CARD_STAGGER;
        }
        // The prizes are moved into the list, so the cards must have been built from them before
        // this call.
        CreateScrollList(scrollList_, std::move(fortune.prizes_), ROWS_SHOWN, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool, const Get& prize) {
                DrawRowBox(g, w, h);
                DrawPrizeRow(g, prize, w, h);
            });
        SetStep(Step::Shaking);
    }

    void Act() {
        if (processStep_ == Step::Idle) {
            Back();
        } else if (processStep_ == Step::Dealt) {
            SetStep(Step::ListOpening);
        } else if (processStep_ == Step::List) {
            // The present money is first handed over here. ProGacha updates gachaMoney_ in every
            // step, so the change can play out in Idle.
            gachaMoney_.Set(gachaMoney_.NextValue(), User().Money());
            SetStep(Step::Idle);
        }
    }

    void ProGacha() {
        gachaMoney_.Update();
        switch (processStep_) {
        case Step::Idle:
        case Step::Dealt: break;
        case Step::Shaking: Shake(); break;
        case Step::Banner:
            if (!gachaFont_->Update()) SetStep(Step::Dealing);
            break;
        case Step::Dealing: Deal(); break;
        case Step::ListOpening:
            // Sets the step directly rather than through SetStep, as DrawPrizeList goes on easing
            // the height by frame_ in List. The counter stays at 21, past the 20 frames; a reset
            // to 0 would fold the box shut again.
            if (++frame_ > LIST_OPEN_FRAMES) processStep_ = Step::List;
            break;
        case Step::List: scrollList_->Update(); break;
        }
    }

    void Shake() {
        if (frame_ == 0) apdat_->PlaySe(R::Sound::SND_SE_ROULETTEEND);
        if (++frame_ <= SHAKE_FRAMES) return;
        if (gachaBonusRate_ == Fortune::NO_BONUS) {
            SetStep(Step::Dealing);
        } else {
            // gachaBonusRate_ is an index into Fortune::BonusRate, to be used only once NO_BONUS
            // is ruled out. The font must exist before the step becomes Banner, where ProGacha and
            // DrawStage dereference it.
            gachaFont_.emplace(gachaBonusRate_, LT("お金 <0>倍ボーナス！！", Fortune::BonusRate[gachaBonusRate_].rate));
            SetStep(Step::Banner);
        }
    }

    void Deal() {
        bool moving = false;
        // The |= calls Update on every card even when an earlier one is still moving; a
        // short-circuiting || would stall the later ones.
        for (GachaItem& card : gachaItems_) moving |= card.Update();
        // Both conditions are needed: the white has to fade for its 10 frames even if the cards
        // settle sooner, and slow cards hold the step open after that.
        if (++frame_ > FADE_FRAMES && !moving) SetStep(Step::Dealt);
    }

    void DrawGacha(Graphics& g) {
        const auto title = [&](float w, float h) {
            DrawLabel(g, 12, "おみくじ", 4, h / 2);
            DrawTicket(g, w, h);
        };
        const RectF stall = DrawFortuneStall(g, SlideX(), title, [&](float w, float h) { DrawStage(g, w, h); });

        if (processStep_ == Step::Idle) {
            DrawIdleButtons(g, stall);
        } else if (processStep_ == Step::Dealt) {
            DrawButtonBelow(g, *actionButton_, stall, 2, ACTION_NEXT);
        } else if (processStep_ >= Step::ListOpening) {
            DrawPrizeList(g);
        }
    }

    void DrawIdleButtons(Graphics& g, const RectF& stall) {
        const bool hasTicket =
            std::ranges::any_of(gachaTicket_, [](const ItemData* ticket) { return ticket->Num() > 0; });
        DrawButtonBelow(g, *actionButton_, stall, 2, ACTION_BACK, hasTicket ? 0.25f : 0.5f);
        if (hasTicket) DrawButtonBelow(g, *ticketButton_, stall, 2, 0, 0.75f);
    }

    void DrawStage(Graphics& g, float w, float h) {
        switch (processStep_) {
        case Step::Idle:
            DrawFortuneBox(g, w / 2, h / 2);
            DrawOffers(g, w, h);
            break;
        case Step::Shaking:
            DrawFortuneBox(g, w / 2, h / 2 - ShakeHeight());
            // The white deepens from alpha 0 to 255 over the shake. Banner and the first frame of
            // Dealing carry on at 255, so no jump shows between the steps.
            DrawFlash(g, w, h, Graph::Easing(0, 255, SHAKE_FRAMES, frame_, 0));
            break;
        case Step::Banner:
            DrawFlash(g, w, h, 255);
            gachaFont_->Draw(g, w / 2, h / 2, w, h, CENTRED);
            break;
        case Step::Dealing:
            g.PushClip(0, 0, w, h);
            DrawCards(g, w, h);
            g.PopClip();
            if (frame_ < FADE_FRAMES) DrawFlash(g, w, h, Graph::Easing(255, 0, FADE_FRAMES, frame_, 0));
            break;
        case Step::Dealt: DrawCards(g, w, h); break;
        case Step::ListOpening:
        case Step::List:
            DrawCards(g, w, h);
            g.SetColor(0, 0, 0, 200);
            g.FillRect(0, 0, w, h);
            break;
        }
    }

    /// The box jumps every other four frames, less and less.
    int ShakeHeight() const {
        // Frames 0 to 3 rest, 4 to 7 lift the box by 8, 8 to 11 rest again. At frame 44, 44 / 4 is
        // 11, which is odd, so the lift is 6; at frame 100 it is 25 and the lift is 2. The limits
        // below are tied to SHAKE_FRAMES being 100.
        if (frame_ / 4 % 2 == 0) return 0;
        if (frame_ <= 40) return 8;
        if (frame_ <= 60) return 6;
        return frame_ <= 80 ? 4 : 2;
    }

    static void DrawFortuneBox(Graphics& g, float x, float middle) {
        Lib::DrawMotion(g, R::Com::Gacha(), x, middle - 12, FORTUNE_BOX_FRAME, Motion::ALL_LAYERS, CENTRED,
                        FORTUNE_BOX_SCALE);
        g.SetColor(colors::BLACK);
        float y = middle - 28;
        // The four parts land at middle - 28, - 16, - 4 and + 8. The spaces mark where to split,
        // as each character takes several bytes and can't be cut by index.
        for (const std::string& character : Lib::Split(LT(BOX_LABEL), " ")) {
            Lib::DrawString(g, character, x, y, CENTRED);
            y += 12;
        }
    }

    void DrawOffers(Graphics& g, float w, float h) {
        g.SetColor(colors::WHITE);
        if (const int percent = ShopData::GachaUpValue(); percent > 0) {
            const RectF coin = DrawCoin(g, 8, 4, ANCHOR_LEFT);
            Lib::DrawString(g, LT("+<0>%", percent), coin.Right(), coin.Y + coin.H / 2, ANCHOR_MIDDLE);
        }
        if (const int luck = ShopData::Level(ShopData::ID_GACHA_LUCK_UP); luck > 0) {
            Lib::DrawString(g, LT("運") + " Lv" + ToText(luck), 8, 20);
        }
        DrawMoney(g, w, 20, false, &gachaMoney_);
        for (const int kind : {DRAW_SINGLE, DRAW_MULTI}) {
            drawButton_->Draw(g, w * (kind == DRAW_SINGLE ? 0.25f : 0.75f), h - 4, UIButton::Click(0, kind), kind,
                              ANCHOR_CENTER | ANCHOR_BOTTOM);
        }
    }

    static void DrawOffer(Graphics& g, float w, float h, int kind) {
        constexpr int ANCHOR = ANCHOR_RIGHT | ANCHOR_MIDDLE;
        const int price = CountOf(kind) * Gacha::Cost;
        R::Window::Button().Draw(g, 0, 0, 0);
        DrawLabel(g, 12, LT("<0>回", CountOf(kind)), 8, h / 2 - 1);
        // The price goes first because its left edge, which shifts with the number of digits, is
        // where the picture is attached.
        const float left = Lib::DrawNum(g, PriceDigits(price, User().Ticket()), price, w - 8, h / 2, 0, ANCHOR).X;
        Lib::DrawMotion(g, R::Com::Taiyaki(), left - 1, h / 2, 0, Motion::ALL_LAYERS, ANCHOR, 0.5f);
    }

    /// White over the area, bordered in the colour of the bonus.
    void DrawFlash(Graphics& g, float w, float h, int alpha) const {
        g.SetColor(colors::WHITE, alpha);
        g.FillRect(0, 0, w, h);
        if (gachaBonusRate_ == Fortune::NO_BONUS) return;
        g.SetColor(Fortune::BonusRate[gachaBonusRate_].color, alpha);
        for (int inset = 0; inset < BONUS_BORDER; ++inset) {
            g.DrawRect(inset, inset, w - 1 - 2 * inset, h - 1 - 2 * inset);
        }
    }

    void DrawCards(Graphics& g, float w, float h) const {
        for (std::size_t k = 0; k < gachaItems_.size(); ++k) {
            // at() throws for a card beyond the last place, so a drawing may not hold more than
            // Fortune::COUNT_MAX prizes. Card 4 of a 200 by 100 stage is centred on 60, 50.
            const auto [x, y] = CARD_PLACES.at(k);
            gachaItems_[k].Draw(g, w * x, h * y, h);
        }
    }

    void DrawPrizeList(Graphics& g) {
        const bool isOpen = processStep_ == Step::List;
        // Grows from 0 to 5 * 24 + 2 * 3 = 126, which leaves exactly five rows between the
        // paddings.
        const int height =
            Graph::Easing(0, ROWS_SHOWN * ROW_HEIGHT + 2 * LIST_PADDING, LIST_OPEN_FRAMES, frame_, Graph::EASE_OUT);
        const RectF box = DrawBox(g, view_->GameWidth / 2, view_->GameHeight / 2, ROW_WIDTH + 2 * LIST_PADDING - 1,
                                  height, nullptr, CENTRED);
        const RectF list = scrollList_->DrawList(
            g, {box.X + LIST_PADDING, box.Y + LIST_PADDING, ROW_WIDTH, box.H - 2 * LIST_PADDING}, false, isOpen);
        // The scroll bar and the button wait until the box is fully open; Act would ignore a click
        // before that.
        if (!isOpen) return;
        scrollList_->DrawScrollBar(g, list.Right() + 1, list.Y, list.H);
        DrawButtonBelow(g, *actionButton_, list, 6, ACTION_BACK);
    }

    Step processStep_ = Step::Idle;
    int frame_ = 0;
    /// Keeps the money from before a drawing until its prizes have been seen.
    PointAnime gachaMoney_;
    /// The kinds of ticket item owned when the screen opened; only they bring up the ticket button.
    std::vector<ItemData*> gachaTicket_;
    int gachaBonusRate_ = Fortune::NO_BONUS;
    std::vector<GachaItem> gachaItems_;
    std::optional<GachaFont> gachaFont_;
    ButtonPtr actionButton_;
    ButtonPtr drawButton_;
    ButtonPtr ticketButton_;
    ScrollListPtr<Get> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateGacha(MenuForm* parent) {
    return std::make_shared<GachaScreen>(parent);
}

}  // namespace kabbit::form
