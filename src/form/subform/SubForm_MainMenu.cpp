/*
 * Runs the hub screen with its side list, its row of round icons, the status bar and the home
 * scene. Entries carry a wait and a slide frame, which drawing turns into an offset, so opening
 * and closing are the same step run in opposite directions. Each frame looks first for a screen
 * that opens by itself, then lets a stage that is being started finish, and only then takes a
 * choice from the side list. Init has to build the rows and icons before either sliding or
 * drawing, as both go through them.
 */
#include <algorithm>
#include <climits>

#include "data/Gacha.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "ext/util/Lib.h"
#include "form/DebugForm.h"
#include "form/FormManager.h"
#include "form/MenuForm.h"
#include "form/menu/HomeScene.h"
#include "form/menu/MenuBadges.h"
#include "form/menu/MenuParts.h"
#include "form/menu/SavedGame.h"
#include "form/menu/StartStage.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

/// The side list from top to bottom, and the icons from left to right.
constexpr std::array<int, 11> ids{Menu::StageSelect, Menu::Continue,  Menu::Shop,       Menu::Training,
                                  Menu::Blacksmith,  Menu::Carpenter, Menu::Collection, Menu::Picture,
                                  Menu::BattleState, Menu::Config,    Menu::Credit};
// DrawIcons sets these out from the right edge, so the last one stands in the corner.
constexpr std::array<int, 5> underIds{UnderPhoto, UnderItem, UnderAchieve, UnderGacha, UnderMail};

constexpr int ROWS_SHOWN = 5;
constexpr int ROW_WIDTH = 110;
constexpr int ROW_HEIGHT = 26;
constexpr int ROW_STEP = 30;
constexpr int MARGIN = 8;
constexpr int ICON_STEP = 34;
constexpr int ICON_DROP = 60;
constexpr int HOME_X = 146;
constexpr int HOME_Y = 26;

// Entries that depend on a shop upgrade stay off the list until it is open. Carpenter needs just
// one of its two upgrades, and an id not named here is offered from the start.
bool IsOffered(int menuId) {
    switch (menuId) {
    case Menu::Training: return ShopData::OpenStrength();
    case Menu::Blacksmith: return ShopData::OpenBlacksmith();
    case Menu::Carpenter: return ShopData::OpenShrineUp() || ShopData::OpenWorkShopUp();
    case Menu::Collection: return ShopData::OpenCollection();
    case Menu::Picture: return ShopData::OpenPicture();
    default: return true;
    }
}

/// Appends an entry that makes its first appearance a little after the one before it.
void AddEntry(std::vector<Menu>& entries, int type) {
    // The size is read before the entry is added, so the waits run 4, 6, 8 and so on.
    entries.push_back({.type_ = type, .wait_ = 4 + 2 * static_cast<int>(entries.size())});
}

/// Opens the stages up to the first one that is not fully cleared. True when there is no such stage.
bool OpenStages() {
    // If stages 0 and 1 are fully cleared and stage 2 is not, stages 0 to 2 are opened and the
    // loop ends there. Later stages are left as they are, not closed.
    for (StageData& stage : Xls::StageDataList()) {
        stage.open_ = true;
        if (std::find(stage.clear_.begin(), stage.clear_.end(), false) != stage.clear_.end()) return false;
    }
    return true;
}

// Turns a missing record and a damaged one alike into false, so no exception reaches the caller
// and the log tells the two apart.
bool LoadSavedGame() {
    try {
        if (AppData::GetInstance().LoadGame()) return true;
        Lib::Log("cannot continue: the game record is missing");
    } catch (const std::exception& error) {
        Lib::Log(std::string("cannot continue: the game record is damaged: ") + error.what());
    }
    return false;
}

/// The hub between battles.
class MainMenuScreen : public MenuForm {
public:
    MainMenuScreen() {
        SetProcess(&MainMenuScreen::InitMainMenu, &MainMenuScreen::ProMainMenu, &MainMenuScreen::DrawMainMenu);
    }

    // Overwrites every badge value, so it can be called again whenever something may have changed.
    // The upgrades are checked first, and the badges are then worked out from the state this
    // leaves.
    void SetMenuNew() override {
        for (ShopData& upgrade : Xls::ShopDataList()) upgrade.CheckOpen();
        for (const int id : ids) menuNew_[id] = MenuBadges::HasNews(id);
        itemCount_ = MenuBadges::ItemCount();
        achieveCount_ = MenuBadges::AchieveCount();
    }

    // Builds the rows afresh, so an upgrade opened since the last call gets its entry. The row of
    // the given type is marked new and selected; Init passes -1 to single out none.
    void SetMainMenuScrollList(int type) override {
        std::vector<Menu> rows;
        for (const int id : ids) {
            if (IsOffered(id)) AddEntry(rows, id);
        }
        // The rows are passed without a move because the loop below still reads them.
        CreateScrollList(scrollList_, rows, ROWS_SHOWN, ROW_WIDTH, ROW_HEIGHT, ROW_STEP)
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool, Menu& row) { DrawRow(g, w, h, row); });
        scrollList_->SetClipMargin(0, 2, 0, 2);
        for (int i = 0; i < std::ssize(rows); ++i) {
            if (rows[i].type_ != type) continue;
            // This mark lasts until SetMenuNew works the badges out again, so that method has to
            // run before this one, as it does in Init.
            menuNew_[type] = true;
            scrollList_->Set(i, false, true);
        }
    }

    void SetMainStage(int type) override { home_.SetMainStage(type); }

private:
    void InitMainMenu() {
        apdat_->StopSoundAll();
        apdat_->PlayBgm(R::Sound::SND_BGM_MENU);
        // The result also decides whether DrawIcons shows the photo icon.
        allClear_ = OpenStages();
        if (const std::optional<SavedGame> saved = SavedGame::Find()) savedGame_.emplace(*saved);
        SetMenuNew();
        User().InitPointAnime(true);
        SetMainStage(-1);
        SetMainMenuScrollList(-1);
        for (const int icon : underIds) AddEntry(underMenu_, icon);

        UIButton& icons = CreateButton(underButton_);
        icons.SetSize(ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE);
        // The index is a position in underMenu_, handed over by DrawIcons, and not the icon's
        // type. The touch event gets the same index back.
        icons.Render = [this](Graphics& g, float, float, int index) { DrawIcon(g, underMenu_.at(index)); };
        icons.TouchEvent = [this](const UIButton::Value& v) { ChooseIcon(underMenu_.at(v.o).type_); };
        CreateDebugButton();
    }

    /// Never drawn, which keeps the debug screen from players. Draw it to get there.
    void CreateDebugButton() {
        UIButton& button = CreateButton(debugButton_);
        button.SetSize(ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE);
        button.Render = [](Graphics& g, float w, float h, int) {
            DrawButtonDisc(g, colors::RED);
            g.SetColor(colors::BLACK);
            Lib::DrawString(g, 8, "debug", w / 2, h / 2, CENTRED);
        };
        button.TouchEvent = [this](const UIButton::Value&) { Push(std::make_shared<DebugForm>()); };
    }

    // The entries' slide

    void InitMenu() override {
        // Hands out the waits 0, 1, 2 and so on in each of the two lists, so that the entries set
        // off one after another and the lists move side by side.
        for (std::vector<Menu>* entries : {&scrollList_->list_, &underMenu_}) {
            for (int i = 0; i < std::ssize(*entries); ++i) (*entries)[i].wait_ = i;
        }
    }

    bool CloseMenu() override { return Slide(-1); }
    bool OpenMenu() override { return Slide(1); }

    // Moves the entries one frame towards open (1) or closed (-1) and returns true once they have
    // arrived. The loop doesn't stop at the first late entry, since the others must move in the
    // same call. The status bar's frame has no wait and is left out of the result.
    bool Slide(int step) {
        // Returns the frame from before the move. An entry that reaches the end in this call
        // therefore counts as arrived only in the next one, which leaves time to draw it in its
        // final place.
        const auto move = [step](int& frame) { return std::exchange(frame, std::clamp(frame + step, 0, Menu::MAX)); };
        move(menuPointFrame_);
        bool arrived = true;
        for (std::vector<Menu>* entries : {&scrollList_->list_, &underMenu_}) {
            for (Menu& entry : *entries) {
                // The wait is lowered before it is tested, so entries with waits 0 and 1 both move
                // in the first call, and one with 2 in the second.
                entry.wait_ = std::max(entry.wait_ - 1, 0);
                if (entry.wait_ > 0 || move(entry.frame_) != (step > 0 ? Menu::MAX : 0)) arrived = false;
            }
        }
        return arrived;
    }

    // Choices

    void ProMainMenu() {
        // One screen is pushed at a time. The next is looked for when this method runs again.
        if (const Ptr news = PendingNews()) {
            Push(news);
            return;
        }
        // Called on every frame. Once the entries are in place, the clamp keeps further calls from
        // changing anything.
        OpenMenu();
        home_.Update();
        if (startStage_) {
            // True means the start is over, and the object is dropped. Until then the return below
            // keeps the list from taking a choice.
            if (startStage_->Update()) startStage_.reset();
            return;
        }
        scrollList_->Update();
        const Menu* row = scrollList_->GetSelectItem();
        if (IsPushKeyPulse(Canvas::KEY_SELECT) && row) ChooseRow(row->type_);
    }

    /// The next screen that opens by itself, if any.
    static Ptr PendingNews() {
        if (S::System::Int::Ver111Info() == 0) {
            // The flag isn't set on this path, so the info screen is offered again for as long as
            // the flag is 0.
            if (Xls::StageDataList().begin()->clear_.at(0)) return CreateInfo();
            // To a new player nothing is news.
            S::System::Int::SetVer111Info(1);
            apdat_->SaveSystem();
        }
        std::optional<StampSheet>& card = User().dailyStampSheet_;
        // The sheet comes up only when the current date value is past that of the last stamp; an
        // equal value brings nothing.
        if (card && Lib::DateNowValue() > card->lastGetTime_) return CreateStampSheet(*card);
        return User().CheckLvupEnd();
    }

    void ChooseRow(int menuId) {
        switch (menuId) {
        case Menu::Continue:
            // The loader is passed as a function and not called here. This case returns early
            // because it pushes no screen, so the entries get no new waits. Without a saved game
            // the choice does nothing.
            if (savedGame_) startStage_.emplace(*this, true, LoadSavedGame, savedGame_->stage.id_, savedGame_->part);
            return;
        case Menu::StageSelect: Push(CreateStageSelect(this)); break;
        case Menu::Shop: Push(CreateShop(this)); break;
        case Menu::Training: Push(CreateTraining(this)); break;
        case Menu::Blacksmith: Push(CreateEnhanceEquip(this)); break;
        case Menu::Carpenter: Push(CreateCarpenter(this)); break;
        case Menu::Collection: Push(CreateCollection(this)); break;
        case Menu::Picture: Push(CreatePicture(this)); break;
        case Menu::BattleState: Push(CreateBattleState(this)); break;
        case Menu::Config: Push(CreateConfig(this)); break;
        case Menu::Credit: Push(CreateCredit(this)); break;
        }
        // Fresh waits let the entries slide away one by one behind the new screen.
        InitMenu();
        apdat_->SaveSystem();
    }

    void ChooseIcon(int icon) {
        InitMenu();
        switch (icon) {
        case UnderGacha: Push(CreateGacha(this)); break;
        case UnderMail: Push(CreateMail(this)); break;
        case UnderAchieve: Push(CreateAchieve(this)); break;
        case UnderItem: Push(CreateItemBox(this)); break;
        case UnderPhoto: Push(TYPE_PHOTO); break;
        }
    }

    // Drawing

    void DrawMainMenu(Graphics& g) {
        // Outlives the screen, so that the pattern goes on from where the last visit left it.
        static PerRun<int> backScrollCounter_;
        int& counter = backScrollCounter_.Get();
        // The remainder keeps the counter between 0 and INT_MAX - 1, so adding 1 can't overflow.
        // After INT_MAX - 1 it starts again at 0.
        counter = (counter + 1) % INT_MAX;
        DrawMenuBackground(g, counter);
        if (IsOnlyBackdrop()) return;

        // Input is off while another screen lies on top or a stage is being started, though the
        // parts are still drawn.
        const bool touchable = IsTopForm() && !startStage_;
        DrawStatusBar(g, User(), menuPointFrame_);
        if (const int alpha = Graph::Easing(0, 255, Menu::MAX, menuPointFrame_, Graph::EASE_OUT); alpha > 0) {
            g.PushAlpha(alpha);
            home_.Draw(g, HOME_X, HOME_Y, touchable);
            g.PopAlpha();
        }
        DrawIcons(g, touchable);
        const RectF list = scrollList_->DrawList(g, MARGIN, view_->GameHeight / 2 + 9, false, touchable, ANCHOR_MIDDLE);
        if (touchable) scrollList_->DrawScrollBar(g, list.X - 6, list.Y, list.H + 2);
        if (startStage_) startStage_->Draw(g);
    }

    /// These screens fill the display without sliding the entries out of the way.
    bool IsOnlyBackdrop() const {
        // The cast gives null when the top form is not a SubForm, and the answer is then false. A
        // picture screen counts only without a parent; the one opened from the side list is given
        // this form and lets the entries slide as usual.
        const auto* top = dynamic_cast<const SubForm*>(formMan_->GetTopForm().get());
        return top && (top->type_ == TYPE_FORMATION || (top->type_ == TYPE_PICTURE && !top->parent_));
    }

    // Frame 0 is fully off the screen. While this form is on top, an entry still waiting to come
    // in is hidden as well. Under another form it stays visible while it waits to slide out.
    bool IsVisible(const Menu& entry) const { return entry.frame_ > 0 && !(IsTopForm() && entry.wait_ > 0); }

    void DrawRow(Graphics& g, int w, int h, const Menu& row) const {
        if (!IsVisible(row)) return;
        // A row 110 wide starts at -114, just past the left edge, and ends at 0. The early return
        // stands before this push so that each push has its pop.
        g.AddPushOrigin(Graph::Easing(-w - 4, 0, Menu::MAX, row.frame_, Graph::EASE_OUT), 0);
        DrawMenuRow(g, row.type_, w, h, savedGame_ ? &*savedGame_ : nullptr);
        if (menuNew_[row.type_]) DrawNew(g, w - h / 2, 0, ANCHOR_CENTER, 8, "NEW", true);
        g.PopOrigin();
    }

    void DrawIcons(Graphics& g, bool touchable) {
        const int last = static_cast<int>(underMenu_.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            // A hidden photo icon is skipped but keeps its place, so the others don't move when it
            // appears.
            if (underMenu_[i].type_ == UnderPhoto && !allClear_) continue;
            const std::optional command = RoomyClick(i);
            // With five icons, the last has an offset of 0 and the first one of 4 * 34 = 136 from
            // the right margin.
            underButton_->Draw(g, view_->GameWidth - MARGIN - ICON_STEP * (last - i), view_->GameHeight - MARGIN,
                               touchable ? command : std::nullopt, i, ANCHOR_RIGHT | ANCHOR_BOTTOM);
        }
    }

    void DrawIcon(Graphics& g, const Menu& icon) const {
        if (!IsVisible(icon)) return;
        g.AddPushOrigin(0, Graph::Easing(ICON_DROP, 0, Menu::MAX, icon.frame_, Graph::EASE_OUT));
        DrawUnderIcon(g, icon.type_, BadgeCount(icon.type_));
        g.PopOrigin();
    }

    int BadgeCount(int icon) const {
        switch (icon) {
        case UnderGacha: return ToInt(User().Ticket() / Gacha::Cost);
        case UnderMail: return static_cast<int>(User().mail_.size());
        case UnderAchieve: return achieveCount_;
        case UnderItem: return itemCount_;
        default: return 0;
        }
    }

    ScrollListPtr<Menu> scrollList_;
    std::vector<Menu> underMenu_;
    ButtonPtr underButton_;
    ButtonPtr debugButton_;
    HomeScene home_{*this};
    /// The slide of the status bar and the fade of the home scene, from 0 to `Menu::MAX`.
    int menuPointFrame_ = 0;

    // An id used as an index must lie below Menu::Photo, as access with [] isn't checked.
    std::array<bool, Menu::Photo> menuNew_{};  ///< By `Menu` id.
    int achieveCount_ = 0;
    int itemCount_ = 0;
    bool allClear_ = false;

    // Empty when no saved game was found. The rows are then drawn with a null pointer in its
    // place.
    std::optional<SavedGame> savedGame_;
    std::optional<StartStage> startStage_;  ///< Open after Continue.
};

}  // namespace

SubForm::Ptr SubForm::CreateMainMenu() {
    return std::make_shared<MainMenuScreen>();
}

}  // namespace kabbit::form
