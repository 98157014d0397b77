/*
 * Edits the focused deck through two rows of slots and a list of candidates for one of the rows.
 * The deck manager owns the deck; the screen keeps a copy of the formation for drawing and reads
 * it again after each change. Choosing a list entry puts it into the deck or takes it out, and
 * tapping a slot selects it first and empties it on the next tap. The selected entry links the
 * parts: it is explained at the bottom and marked in its slot. Badges of new things are cleared
 * when the list changes or the screen is left.
 */
#include <algorithm>

#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/ui/Toast.h"
#include "ext/util/LibSort.h"
#include "form/SubForm.h"
#include "form/menu/MenuBadges.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/EquipGrid.h"
#include "form/parts/FormationExplain.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/MenuItem.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BOX_WIDTH = 309;
constexpr int BOX_HEIGHT = 151;
constexpr int BOX_TOP = 4;
constexpr int ROWS_TOP = 4;
constexpr int ROW_LABEL_HEIGHT = 12;
constexpr int ROW_GAP = 2;
/// Clear of the first row's label and its badge.
constexpr int TABS_LEFT = 47;
constexpr int TAB_FOOT = 14;
constexpr int LIST_FROM_BOTTOM = 63;
constexpr int EXPLAIN_HEIGHT = 26;
constexpr int BUTTON_GAP = 3;

/// A slot's button value is this times its row, plus its place in the row.
constexpr int ROW_VALUE = 100;
constexpr int NO_SLOT = -1;

enum Action { ACTION_PAGE, ACTION_LEAVE, ACTION_PICTURE };

/// Edits the focused deck: its two rows of slots stand above a list of the units or of the equipment.
class FormationScreen : public SubForm {
public:
    FormationScreen(bool isContinue, bool stageClear)
        : SubForm(TYPE_FORMATION), isContinue_(isContinue), isStageClear_(stageClear) {
        SetProcess(&FormationScreen::InitFormation, &FormationScreen::ProFormation, &FormationScreen::DrawFormation);
    }

private:
    using Entry = std::shared_ptr<UnitObj>;

    static DeckManager& Decks() { return User().deckManager_; }
    static Rect SlotSize() { return R::Field::ItemBox().GetBoundingRect(0); }

    void InitFormation() {
        if (isContinue_) RestoreCharges();
        // These flags record what has been drawn during this visit. Leftovers from an earlier one
        // would take the badge from things the player has not seen now.
        for (FighterModel& unit : Xls::FighterModelList()) unit.newDelete_ = false;
        for (const auto& piece : User().equips_) piece->newDelete_ = false;

        UIButton& slots = CreateButton(slotButton_);
        slots.SetSize(SlotSize().W, SlotSize().H);
        slots.Render = [this](Graphics& g, float w, float h, int slot) { DrawSlot(g, w, h, slot); };
        slots.TouchEvent = [this](const UIButton::Value& v) { TouchSlot(v.o); };

        ChangeFormationScrollList(FORCE_UNITS, nullptr);

        UIButton& tabs = CreateButton(tabButton_);
        const Rect tab = R::Window::Tab().GetBoundingRect(0);
        tabs.SetSize(tab.W, tab.H);
        tabs.Render = DrawDeckTab;
        tabs.TouchEvent = [this](const UIButton::Value& v) {
            // The focus must change first, because the call below reads the formation and rebuilds
            // the list for it.
            Decks().focus_ = v.o;
            ChangeFormationScrollList(FORCE_UNITS, nullptr);
        };

        CreateActionButton(
            actionButton_, [this](Graphics&, int action, float, float) { return ActionTitle(action); },
            [this](const UIButton::Value& v) { Act(v.o); });
    }

    /// Gives the pieces the charges that were saved with the day being continued.
    static void RestoreCharges() {
        // All pieces are reset first, so one without a saved stock does not keep the charge it had
        // before.
        for (const auto& piece : User().equips_) piece->Reset();
        for (const EquipStock& stock : User().equipStocks_) {
            // A stock whose piece is not found is skipped.
            if (const auto piece = DeckManager::CheckEquip(stock.id_)) piece->magicTime_ = stock.time_;
        }
    }

    /// Takes the badge from everything that has been on screen.
    static void FormationNewDelete() {
        // The badge goes only if the thing was drawn, so units further along the list that never
        // came into view keep theirs.
        for (FighterModel& unit : Xls::FighterModelList()) unit.new_ = unit.new_ && !unit.newDelete_;
        for (const auto& piece : User().equips_) piece->new_ = piece->new_ && !piece->newDelete_;
    }

    // Makes new wrapper objects on each call, so entries for the same unit differ as pointers and
    // have to be compared by value. Units that are not open are left out and the rest are sorted
    // by cost; equipment keeps the order of SortEquips().
    static std::vector<Entry> Entries(int row) {
        std::vector<Entry> entries;
        if (row == FORCE_EQUIPS) {
            for (const auto& piece : SortEquips()) entries.push_back(std::make_shared<UnitObj>(piece));
            return entries;
        }
        for (FighterModel& unit : Xls::FighterModelList()) {
            if (unit.open_) entries.push_back(std::make_shared<UnitObj>(unit));
        }
        return Lib::Sort(false, entries, [](const Entry& entry) { return entry->Cost(); });
    }

    // Rebuilds the list for one row. The badges are settled before that, while the flags still
    // tell what the old list showed. A null search leaves the new list at its start and the
    // selection as it was.
    void ChangeFormationScrollList(int row, const Entry& search) {
        shownRow_ = row;
        force_ = PlayerData::GetFormation();
        FormationNewDelete();

        const Rect slot = SlotSize();
        auto& list = CreateScrollList(scrollList_, Entries(row), MenuItem::MaxLength(), slot.W, slot.H, slot.W, true);
        list.SetRenderScroll([this](Graphics& g, int w, int h, int, bool isSelect, const Entry& entry) {
            DrawFormationUnit(g, entry.get(), w, h, isSelect && UIButton::Marker, Decks().IsSet(*entry), false);
        });
        list.funcDrawArrow_ = [](Graphics& g, int, int w, int) { DrawCellArrow(g, w / 2); };
        list.selectChangeEvent_ = [this](int, int now) {
            // An empty place is passed over, so the explanation keeps its last entry.
            if (Entry entry = scrollList_->GetSelectItem(now)) selectUnit_ = std::move(entry);
        };
        list.button_->ScrollEffectScale = 0.95f;
        list.emptyText_ = "装備はおみくじで獲得";
        list.SetClipMargin(0, 0, -2, 4);
        list.SetAddFillArea(-1, 2, 0, 0);
        // Comes last, when the list is complete and its change event is attached.
        SelectInList(search, true);
    }

    // The search argument may be a reference to selectUnit_ itself, which the list's change event
    // can replace. It is therefore not read again once Set has been called.
    void SelectInList(const Entry& search, bool marker) {
        if (!search) return;
        const std::vector<Entry>& entries = scrollList_->list_;
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return *e == *search; });
        if (found != entries.end()) scrollList_->Set(static_cast<int>(found - entries.begin()), marker);
    }

    void CheckFormationPageMax() {
        pageMax_ = FormationExplain::PageCount(selectUnit_.get());
        // The upper bound is held at 0 because clamp needs it no lower than the lower one, which a
        // page count of 0 would break. With page 2 and a new count of 2, the page falls back to 1.
        page_ = std::clamp(page_, 0, std::max(pageMax_ - 1, 0));
    }

    void ProFormation() {
        // The selection can change through a slot or the list's own event, so the page is brought
        // into range on each update, and once more below after a new choice.
        CheckFormationPageMax();
        User().UpdateEquipEffect(force_);
        UpdateMarkedList(*scrollList_);
        if (!IsPushSelect()) return;

        // Forgets the slot tapped last, so that the next tap on it selects again and does not
        // empty it at once.
        touchedSlot_ = NO_SLOT;
        selectUnit_ = scrollList_->GetSelectItem();
        if (!selectUnit_) return;
        CheckFormationPageMax();
        // The same press works both ways: an entry in the deck is taken out, another is put in.
        if (Decks().IsSet(*selectUnit_)) {
            Decks().Remove(*selectUnit_);
        } else {
            Decks().Set(*selectUnit_);
        }
        force_ = PlayerData::GetFormation();
    }

    // Splits the button value: 103 is row 1, place 3. This holds while a row has fewer than 100
    // places; at() throws for a value outside the formation.
    const Entry& SlotEntry(int slot) const { return force_.at(slot / ROW_VALUE).at(slot % ROW_VALUE); }

    /// The first tap picks a slot and every further one empties it, so a row can be cleared by tapping on one spot.
    void TouchSlot(int slot) {
        // A copy of the pointer, so the entry stays alive when force_ is replaced below. It is
        // null for an empty slot, which then clears the explanation.
        selectUnit_ = SlotEntry(slot);
        if (slot != std::exchange(touchedSlot_, slot)) {
            // The list is rebuilt only if it shows the other row; otherwise it keeps its contents
            // and just moves to the entry.
            if (slot / ROW_VALUE != shownRow_) ChangeFormationScrollList(slot / ROW_VALUE, selectUnit_);
        } else if (selectUnit_ && selectUnit_->AsChip()) {
            Toast::Add("はずせません");
        } else if (selectUnit_) {
            Decks().Remove(*selectUnit_);
            force_ = PlayerData::GetFormation();
        }
        // Brings the list to the tapped entry, also after it was removed, so it can be put back
        // from there.
        SelectInList(selectUnit_, false);
    }

    std::string ActionTitle(int action) const {
        switch (action) {
        case ACTION_PAGE:
            return pageMax_ == 0 ? "--" : LT("表示切替") + " " + ToText(page_ + 1) + "/" + ToText(pageMax_);
        // The deck number is shown only if there is a choice of decks, and counts from 1 while
        // focus_ counts from 0.
        case ACTION_LEAVE: return Decks().list_.size() < 2 ? "戻る" : LT("セット <0>で出発", Decks().focus_ + 1);
        default: return "図鑑";
        }
    }

    void Act(int action) {
        switch (action) {
        // Goes round after the last page: from page 1 of 2 back to 0. The test keeps the remainder
        // from dividing by zero.
        case ACTION_PAGE: page_ = pageMax_ > 0 ? (page_ + 1) % pageMax_ : 0; break;
        case ACTION_LEAVE: Leave(); break;
        default: Push(TYPE_PICTURE); break;
        }
    }

    void Leave() {
        const std::vector<Entry>& units = force_[FORCE_UNITS];
        // Slots can be empty or hold a chip, and neither counts: at least one fighter is needed to
        // leave.
        if (std::none_of(units.begin(), units.end(), [](const Entry& entry) { return entry && entry->AsFighter(); })) {
            Toast::Add("Kabbitを設定してください");
            return;
        }
        FormationNewDelete();
        Pop();
    }

    void DrawFormation(Graphics& g) {
        const RectF box = DrawBox(
            g, view_->GameWidth / 2, BOX_TOP, BOX_WIDTH, BOX_HEIGHT, [&](float w, float h) { DrawContent(g, w, h); },
            ANCHOR_CENTER);
        if (ShopData::OpenPicture()) {
            int place = 0;
            // The order on screen, not that of the enum. Each button starts about a third of the
            // box width after the one before.
            for (const int action : {ACTION_PICTURE, ACTION_PAGE, ACTION_LEAVE}) {
                actionButton_->Draw(g, box.X + 0.34f * box.W * place++ - 2, box.Bottom() + BUTTON_GAP,
                                    RoomyClick(action), action);
            }
        } else {
            DrawButtonBelow(g, *actionButton_, box, BUTTON_GAP, RoomyClick(ACTION_PAGE), 0.25f);
            DrawButtonBelow(g, *actionButton_, box, BUTTON_GAP, RoomyClick(ACTION_LEAVE), 0.75f);
        }
    }

    void DrawContent(Graphics& g, float w, float h) {
        const Rect slot = SlotSize();
        const int stripWidth = slot.W * MenuItem::MaxLength();
        const int rowStep = ROW_LABEL_HEIGHT + slot.H + ROW_GAP;
        const float left = (w - stripWidth) / 2;

        g.SetColor(0, 0, 0, 96);
        g.FillRect(left - 2, ROWS_TOP, stripWidth + 4, 2 * rowStep);
        // The row constants serve as vertical positions here, as indices into force_ and as the
        // upper part of the slot values, so they must stay 0 and 1.
        for (const int row : {FORCE_UNITS, FORCE_EQUIPS}) DrawRow(g, row, left, ROWS_TOP + rowStep * row);
        if (Decks().list_.size() > 1) DrawDeckTabs(g, left + TABS_LEFT, w - 3);

        const RectF list = scrollList_->DrawList(g, left, h - LIST_FROM_BOTTOM, true, true, ANCHOR_LEFT, true);
        scrollList_->DrawHorizontallScroll(g, list.X, list.Bottom() + 2, list.W);

        Lib::DrawBox(
            g, w / 2 - 1, h - 4, w - 7, EXPLAIN_HEIGHT,
            [&](float boxW, float boxH) { FormationExplain::Draw(g, selectUnit_.get(), page_, boxW, boxH); },
            ANCHOR_CENTER | ANCHOR_BOTTOM);
    }

    void DrawRow(Graphics& g, int row, float x, float y) {
        Lib::FillHorizontalRect(g, x, y, 100, ROW_LABEL_HEIGHT, Graphics::GetColorOfRGB(96, 96, 96),
                                Graphics::GetColorOfRGB(96, 96, 96, 0));
        const bool hasNews = row == FORCE_UNITS ? MenuBadges::HasNewUnit() : MenuBadges::HasNewEquip();
        const float middle = y + ROW_LABEL_HEIGHT / 2;
        DrawLabel(g, 9, row == FORCE_UNITS ? "Kabbit" : "装備", x + (hasNews ? 18 : 2), middle);
        if (hasNews) DrawNew(g, x + 2, middle, ANCHOR_MIDDLE, 8, "NEW", false);

        for (int place = 0; place < std::ssize(force_[row]); ++place) {
            const int slot = ROW_VALUE * row + place;
            slotButton_->Draw(g, x + SlotSize().W * place, y + ROW_LABEL_HEIGHT, UIButton::Click(0, slot), slot);
        }
    }

    void DrawDeckTabs(Graphics& g, float left, float rightLimit) {
        const float allTabs = R::Window::Tab().GetBoundingRect(0).W * std::ssize(Decks().list_);
        // The tabs start at left unless they would pass the limit, and then move left just enough
        // to end there: with left 50, limit 300 and 260 of tabs they start at 40.
        float x = std::min(left, rightLimit - allTabs);
        for (int deck = 0; deck < std::ssize(Decks().list_); ++deck) {
            x += tabButton_->Draw(g, x, TAB_FOOT, UIButton::Click(0, deck), deck, ANCHOR_BOTTOM).W;
        }
    }

    static void DrawDeckTab(Graphics& g, float w, float h, int deck) {
        const bool focused = deck == Decks().focus_;
        g.PushBlendColor(focused ? colors::WHITE : Graphics::GetColorOfRGB(128, 128, 128));
        R::Window::Tab().Draw(g, 0, 0, focused ? 0 : 1);
        g.PopBlendColor();
        DrawLabel(g, 10, LT("セット <0>", deck + 1), w / 2, h / 2 + (focused ? 0 : 2), ANCHOR_CENTER);
    }

    void DrawSlot(Graphics& g, float w, float h, int slot) const {
        const Entry& entry = SlotEntry(slot);
        DrawFormationUnit(g, entry.get(), w, h, slot == touchedSlot_, false, true);
        // Compared by value, since the selection may come from the list while the slot has its own
        // object for the same unit.
        if (entry && selectUnit_ && *entry == *selectUnit_) DrawCellArrow(g, w / 2);
    }

    /// One cell of a row or of the list. `inDeck` adds the mark of an entry that the deck holds.
    void DrawFormationUnit(Graphics& g, const UnitObj* unit, float w, float h, bool isSelect, bool inDeck,
                           bool frameAlpha) const {
        const float foot = h - 2;
        // The charge shows only when a day is continued or a stage was cleared. It fills from the
        // bottom and is drawn first, so the frame lies over it: at height 30 and half charge it is
        // 14 high and starts at 15.
        if ((isContinue_ || isStageClear_) && unit && unit->IsMagic()) {
            const float charge = foot * unit->AsEquip()->MagicRatio();
            g.SetColor(unit->MagicModel()->color_, 255);
            g.FillRect(1, foot - charge + 1, w - 2, charge);
        }
        g.PushBlendColor(isSelect ? colors::GREEN : colors::WHITE);
        // An unselected slot has a half transparent frame; cells of the list and the selected slot
        // have a solid one.
        g.PushAlpha(frameAlpha && !isSelect ? 128 : 255);
        R::Field::ItemBox().Draw(g, 0, 0, 0);
        g.PopAlpha();
        g.PopBlendColor();
        if (!unit) return;

        bool badge = false;
        if (const auto piece = unit->AsEquip()) {
            badge = NoteShown(*piece, isSelect);
            piece->Model().Draw(g, w / 2, h / 2, CENTRED);
            DrawCellLevel(g, R::Com::NumWhite(), piece->lvo_.lv_, w - 2, foot);
        } else {
            if (FighterModel* fighter = unit->AsFighter()) {
                badge = NoteShown(*fighter, isSelect);
                fighter->DrawSample(g, w / 2, h, 0, 1);
            } else {
                // An entry that is neither a piece nor a fighter has to be a chip, as the pointer
                // is used without a test.
                unit->AsChip()->Draw(g, w / 2, h, 1);
            }
            Lib::DrawNumF(g, R::Com::NumWhite(), unit->Cost(), w, foot, ANCHOR_RIGHT | ANCHOR_BOTTOM);
        }
        if (inDeck) R::Window::EquipState().Draw(g, 2, 2, EQUIP_STATE_IN_DECK);
        if (badge) DrawNew(g, w / 2, 2, ANCHOR_CENTER, 8, "NEW", false);
    }

    /// Notes that a unit or piece has been on screen, and tells whether it still carries its badge.
    template <class Owned>
    static bool NoteShown(Owned& owned, bool isSelect) {
        // Being drawn only notes the thing for FormationNewDelete, so its badge stays visible
        // until the list changes or the screen is left. Being selected takes the badge at once.
        owned.newDelete_ = true;
        if (isSelect) owned.new_ = false;
        return owned.new_;
    }

    const bool isContinue_;
    const bool isStageClear_;
    // A copy for drawing and for finding slots. Every change to the deck must be followed by
    // reading it again, or the slots would show the old state.
    Force force_;
    /// What the explanation describes.
    Entry selectUnit_;
    /// The row whose candidates the list shows.
    int shownRow_ = FORCE_UNITS;
    // Tells a first tap from a repeated one in TouchSlot, and gives the slot its green frame.
    int touchedSlot_ = NO_SLOT;
    int page_ = 0;
    int pageMax_ = 0;
    ButtonPtr actionButton_;
    ButtonPtr slotButton_;
    ButtonPtr tabButton_;
    ScrollListPtr<Entry> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateFormation(bool isContinue, bool stageClear) {
    return std::make_shared<FormationScreen>(isContinue, stageClear);
}

}  // namespace kabbit::form
