/*
 * Shows the ticket items that can pay for a drawing and hands the picked one to a callback. The
 * list is filled once on opening; each update refreshes the selection, and a push on a selected
 * row calls chosen_ and closes the screen. In the drawing screen that callback redeems the item
 * and starts the animation.
 */
#include "data/ItemData.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Fortune.h"
#include "form/parts/GachaItem.h"
#include "form/parts/ItemList.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_SHOWN = 5;
constexpr int ROW_WIDTH = 170;
constexpr int ROW_GAP = 4;

/// Lets the player pick one of the items that pay for a drawing. Spending it is up to the fortune drawing.
class GachaTicketScreen : public SubForm {
public:
    explicit GachaTicketScreen(std::function<void(ItemData&)> chosen)
        : SubForm(TYPE_GACHA_TICKET), chosen_(std::move(chosen)) {
        SetProcess(&GachaTicketScreen::InitGachaTicket, &GachaTicketScreen::ProGachaTicket,
                   &GachaTicketScreen::DrawGachaTicket);
    }

private:
    void InitGachaTicket() {
        const int height = WideButtonHeight();
        // The last argument is the step from row to row, so the buttons stand ROW_GAP apart.
        CreateScrollList(scrollList_, Fortune::OwnedTickets(), ROWS_SHOWN, ROW_WIDTH, height, height + ROW_GAP)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool, const ItemData* ticket) {
                DrawWideButton(g, w);
                DrawItemButton(g, *ticket, w, h);
            });
        CreateBackButton(backButton_);
    }

    void ProGachaTicket() {
        UpdateMarkedList(*scrollList_);
        ItemData* ticket = scrollList_->GetSelectItem();
        // GetSelectItem can give null, in which case a push is ignored and the screen stays open.
        if (!IsPushSelect() || !ticket) return;
        // Runs before Pop, while this screen and the function it owns still exist. This is the
        // only call, so leaving by the back button starts no drawing.
        chosen_(*ticket);
        Pop();
    }

    void DrawGachaTicket(Graphics& g) {
        const auto title = [&](float, float h) { DrawLabel(g, 12, "チケットを使う", 4, h / 2); };
        const RectF stall = DrawFortuneStall(g, 0, title, [&](float w, float h) { DrawTickets(g, w, h); });
        DrawButtonBelow(g, *backButton_, stall, 2);
    }

    void DrawTickets(Graphics& g, float w, float h) {
        const RectF list = scrollList_->DrawList(g, w / 2, h / 2 - 6, true, true, CENTRED);
        scrollList_->DrawScrollBar(g, list.Right() + 1, list.Y - 1, list.H);
        if (const ItemData* ticket = scrollList_->GetSelectItem()) {
            g.SetColor(colors::WHITE);
            Lib::DrawString(g, 9, ticket->Explain(), w / 2, h - 4, ANCHOR_CENTER | ANCHOR_BOTTOM);
        }
    }

    std::function<void(ItemData&)> chosen_;
    ButtonPtr backButton_;
    ScrollListPtr<ItemData*> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateGachaTicket(std::function<void(ItemData& ticket)> chosen) {
    return std::make_shared<GachaTicketScreen>(std::move(chosen));
}

}  // namespace kabbit::form
