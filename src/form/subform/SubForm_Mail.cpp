/*
 * Shows the player's mails as a scrolling list and pays out the selected one on a push. The type
 * of a mail picks the two lines of text on its row, and its reward is drawn at the bottom right. A
 * claim turns down a reward the player can't hold more of; otherwise it applies the reward,
 * removes the mail and saves. The list scrolls through mails of its own, so a mail has to leave
 * both that list and the player's data at the same index.
 */
#include <algorithm>
#include <array>

#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/ItemList.h"
#include "form/parts/Lists.h"
#include "form/parts/MailGetEffect.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Canvas.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int ROW_FONT_SIZE = 9;
constexpr int ROW_SIDE = 4;
constexpr int ROW_EDGE = 3;

/// The top and the bottom line of a row.
using Lines = std::array<std::string, 2>;

/// Null unless the reward is an item.
ItemData* ItemOf(const Get& get) {
    return get.type_ == Get::TYPE_ITEM ? &Xls::ItemDataList()[get.id_] : nullptr;
}

// Breaks the text at the given width and keeps the first two lines. Further lines are dropped, and
// a text that fits on one line leaves the bottom one empty.
Lines Wrap(Graphics& g, const std::string& text, float width) {
    Lines lines;
    const std::vector<std::string> block = Lib::GetTextBlock(g, ROW_FONT_SIZE, text, width);
    std::copy_n(block.begin(), std::min(block.size(), lines.size()), lines.begin());
    return lines;
}

// The first argument of the mail is the index of the unit that brings the gift. A reward that is
// neither tickets nor an item leaves the bottom line empty.
Lines SouvenirLines(Graphics& g, const Mail& mail) {
    const std::string name = Xls::FighterModelList()[mail.arg_.at(0)].Name();
    std::string bought;
    if (mail.get_.type_ == Get::TYPE_TICKET) bought = Lib::Replace("たい焼きを買ってきた", name);
    if (mail.get_.type_ == Get::TYPE_ITEM) bought = Lib::Replace("アイテムを買ってきた", name);
    // In English the second line is the whole sentence, name and all.
    if (MyFormBase::En() && !bought.empty()) return Wrap(g, bought, 0.6f * StandardList::ROW_WIDTH);
    return {Lib::Replace("<0>がトレーニング帰りに", name), bought};
}

// The arguments are the stage's index, a part counted from 0, and a flag for the first clear. With
// {2, 0, 1} the text names the stage at index 2 and "Stage1", in the wording for a first clear.
// Outside English it stays on the top line.
Lines StageClearLines(Graphics& g, const Mail& mail) {
    const std::string text =
        Lib::Replace(mail.arg_.at(2) != 0 ? "<0>の<1>を初めてクリア" : "<0>の<1>をクリア",
                     Xls::StageDataList()[mail.arg_[0]].Name(), "Stage" + ToText(mail.arg_[1] + 1));
    return MyFormBase::En() ? Wrap(g, text, 0.75f * StandardList::ROW_WIDTH) : Lines{text};
}

Lines FigureLines(const std::string& name) {
    return {Lib::Replace("<0>のフィギュアが", name), "おみくじに入荷"};
}

Lines MailLines(Graphics& g, const Mail& mail) {
    switch (mail.type_) {
    case Mail::TYPE_LVUP_END: return SouvenirLines(g, mail);
    case Mail::TYPE_STAGE_CLEAR: return StageClearLines(g, mail);
    case Mail::TYPE_FIGURE: return FigureLines(Xls::EnemyModelList()[mail.arg_.at(0)].Name());
    case Mail::TYPE_TERRAIN: return FigureLines(Xls::TerrainModelList()[mail.arg_.at(0)].name_);
    case Mail::TYPE_AD: return {Xls::ShopDataList()[ShopData::ID_AD_STAMP_CARD].Name()};
    case Mail::TYPE_DAILY: return {Xls::ShopDataList()[ShopData::ID_DAILY_BONUS].Name()};
    // A mail of another type gets a row without text, but its reward is still drawn and can be
    // claimed.
    default: return {};
    }
}

void DrawReward(Graphics& g, const Get& get, float w, float h) {
    constexpr int CORNER = ANCHOR_RIGHT | ANCHOR_BOTTOM;
    const float right = w - ROW_SIDE;
    if (const ItemData* item = ItemOf(get)) {
        const std::string name = item->Name();
        Lib::DrawString(g, ROW_FONT_SIZE, name, right, h - ROW_EDGE, CORNER);
        // The icon goes to the left of the right-aligned name, so the name has to be measured
        // first. With right at 156 and a name 40 wide, the icon's right edge is at 114.
        item->Draw(g, right - Lib::StringWidth(g, ROW_FONT_SIZE, name) - 2, h * 3 / 4, ANCHOR_RIGHT | ANCHOR_MIDDLE,
                   0.5f);
    } else if (get.type_ == Get::TYPE_TICKET) {
        // The area taken up by the number tells where the picture beside it ends, however many
        // digits there are.
        const Lib::NumArea amount = Lib::DrawNum(g, R::Com::NumWhite(), get.value_, right, h - ROW_EDGE, 0, CORNER);
        Lib::DrawMotion(g, R::Com::Taiyaki(), amount.X - 4, h - 2, 0, Motion::ALL_LAYERS, CORNER, 0.5f);
    }
}

void DrawRow(Graphics& g, const Mail& mail, float w, float h) {
    const auto [top, bottom] = MailLines(g, mail);
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, ROW_FONT_SIZE, top, ROW_SIDE, ROW_EDGE);
    Lib::DrawString(g, ROW_FONT_SIZE, bottom, ROW_SIDE, h - ROW_EDGE, ANCHOR_BOTTOM);
    // An item's name is drawn in the current color, so this call has to come before the switch to
    // yellow.
    DrawReward(g, mail.get_, w, h);
    g.SetColor(colors::YELLOW);
    Lib::DrawString(g, ROW_FONT_SIZE, "受取る", w - ROW_SIDE, ROW_EDGE, ANCHOR_RIGHT);
}

/// The mailbox, whose rewards are claimed one at a time. Its rows are the player's mails, index for index.
class MailScreen : public SubForm {
public:
    explicit MailScreen(MenuForm* parent) : SubForm(TYPE_MAIL, parent) {
        SetProcess(&MailScreen::InitMail, &MailScreen::ProMail, &MailScreen::DrawMail);
    }

private:
    void InitMail() {
        auto& list = StandardList::Create(*this, scrollList_, User().mail_);
        list.SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const Mail& mail) {
            DrawRowBox(g, w, h, isSelect);
            DrawRow(g, mail, w, h);
        });
        list.emptyText_ = "メールがありません";
        list.SetClipMargin(0, 0, 0, 1);
        CreateBackButton(button_);
    }

    void ProMail() {
        mailGetEffects_.Update();
        // Key handling always ends on a row. After the last one is claimed, none is selected until the player picks.
        scrollList_->Update(scrollList_->GetSelectItem() || canvas_->CheckKeyRepeat(Canvas::KEY_UP) ||
                            canvas_->CheckKeyRepeat(Canvas::KEY_DOWN));
        // The selection is read after the list's update, so a push acts on the row that is
        // selected now. It is null when no row is selected.
        if (const Mail* mail = scrollList_->GetSelectItem(); IsPushSelect() && mail) Claim(mail->get_);
    }

    static bool IsAtCap(const Get& get) {
        const ItemData* item = ItemOf(get);
        // Items have a limit of their own and tickets share the user's. Other rewards don't count
        // as capped.
        return item ? item->IsMax() : get.type_ == Get::TYPE_TICKET && User().IsTicketMax();
    }

    // The reward is taken by value because the mail that holds it is erased on the way. At the cap
    // the method returns before anything changes, so the mail stays for later.
    void Claim(Get get) {
        if (IsAtCap(get)) return Toast::Add("これ以上獲得出来ません");
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        get.Reflect();
        if (get.type_ != Get::TYPE_TICKET) mailGetEffects_.Add(get);

        ScrollListOf<Mail>& list = *scrollList_;
        // Both erasures use the same index. Leaving one out would shift the rows against the
        // player's mails, and the next claim would remove the wrong one.
        User().mail_.erase(User().mail_.begin() + list.Select());
        list.list_.erase(list.list_.begin() + list.Select());
        list.ResetCamera();
        // One row fewer can shorten the scroll range. A camera at 90 with a new maximum of 60 is
        // pulled back to 60, so the list doesn't stand past its end.
        list.SetCamera(std::min<float>(list.Camera(), list.CamMax()));
        apdat_->SaveSystem();
    }

    void DrawMail(Graphics& g) {
        // The list's area is worked out first because the title box and the button are placed
        // against it.
        const RectF area = CentredListArea(*scrollList_, SlideX());
        DrawBoxAbove(g, area, StandardList::GAP, StandardList::TITLE_HEIGHT,
                     [&](float w, float h) { DrawTitle(g, w, h); });
        DrawListRows(g, *scrollList_, area, {.backColor = true});
        DrawButtonBelow(g, *button_, area, StandardList::GAP);
    }

    /// Beside the title stands how much of the selected reward the player already has.
    void DrawTitle(Graphics& g, float w, float h) {
        constexpr int SIZE = 10;
        DrawLabel(g, SIZE, "メール", 8, h / 2);

        const Mail* mail = scrollList_->GetSelectItem();
        // Without a selected mail the item is null too, and the branch for tickets checks the mail
        // once more before reading it.
        if (const ItemData* item = mail ? ItemOf(mail->get_) : nullptr) {
            Lib::LinkDraw row;
            AddItemIcon(row, *item, SIZE)
                .AddText(g, colors::WHITE, SIZE, item->Name() + " " + LT("<0>/<1>個", item->Num(), ItemData::MaxNum()))
                .Draw(g, w - 8, h / 2, SIZE, ANCHOR_RIGHT | ANCHOR_MIDDLE, 2);
        } else if (mail && mail->get_.type_ == Get::TYPE_TICKET) {
            DrawTicket(g, w, h);
        }
        // Drawn last, so that the effects of a claim lie over the title. They share the title
        // box's coordinates.
        mailGetEffects_.Draw(g, w, h);
    }

    ScrollListPtr<Mail> scrollList_;
    ButtonPtr button_;
    MailGetEffects mailGetEffects_;
};

}  // namespace

SubForm::Ptr SubForm::CreateMail(MenuForm* parent) {
    return std::make_shared<MailScreen>(parent);
}

}  // namespace kabbit::form
