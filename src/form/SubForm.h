#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ext/util/LibRender.h"
#include "form/MyFormBase.h"

namespace kabbit::ext::game {
class PointAnime;
}

namespace kabbit::game {
class StampSheet;
}

namespace kabbit::form {

class MenuForm;
struct TalkText;

/// One choice of the yes-no dialog.
struct DialogCommand {
    using Event = std::function<void()>;

    std::string text_;
    Event event_;
};

/// The base of every menu screen, dialog and overlay, and the place where each of them is created.
///
/// A screen is a private subclass in its own file, form/subform/SubForm_X.cpp, which also defines its factory below.
/// Its constructor names its three routines with `SetProcess`. A screen is drawn only while it is on top.
///
/// A screen with a `parent_` is a child of the main menu: it is updated and touchable only once it has slid in, draws
/// itself `SlideX()` to the right, and leaves by `Back()`.
class SubForm : public MyFormBase {
public:
    /// Id 12 is not in use.
    enum FormType : int {
        TYPE_TALK = 0,
        TYPE_STAGE_CLEAR,
        TYPE_OPTION,
        TYPE_ACHIEVE,
        TYPE_PICTURE,
        TYPE_RESULT,
        TYPE_SHOP,
        TYPE_SCENE_CHANGE,
        TYPE_MAIN_MENU,
        TYPE_STAGE_SELECT,
        TYPE_TRAINING,
        TYPE_MAIL,
        TYPE_GACHA = 13,
        TYPE_FORMATION,
        TYPE_CONFIG,
        TYPE_ITEM_BOX,
        TYPE_ENHANCE_EQUIP,
        TYPE_UNIT_LVUP,
        TYPE_CARPENTER,
        TYPE_DIALOG,
        TYPE_CREDIT,
        TYPE_SHOP_SALE,
        TYPE_TRAINING_SP,
        TYPE_COLLECTION,
        TYPE_LVUP_LIST,
        TYPE_BATTLE_STATE,
        TYPE_PHOTO,
        TYPE_INTERSTITIAL_AD,
        TYPE_REWARD_AD,
        TYPE_INFO,
        TYPE_GACHA_TICKET,
        TYPE_ENHANCE_ITEM,
        TYPE_STAMP_SHEET,
        TYPE_NET_RANK,
    };

    using Ptr = std::shared_ptr<SubForm>;
    using FuncEvent = std::function<void()>;
    using CloseEvent = std::function<void()>;
    /// Gets -1 for the left arrow and +1 for the right one.
    using LREvent = std::function<void(int step)>;

    /// The type's name in lower case, such as "main_menu"; empty for an id that is not in use.
    static std::string_view TypeName(int type);

    /// A screen without a parent, for the types that need no input. Throws for any other id.
    static Ptr Create(int type);

    // The screens. The caller pushes the result; `parent` may be null.
    static Ptr CreateAchieve(MenuForm* parent);
    static Ptr CreateBattleState(MenuForm* parent);
    static Ptr CreateCarpenter(MenuForm* parent);
    static Ptr CreateCollection(MenuForm* parent);
    static Ptr CreateConfig(MenuForm* parent);
    static Ptr CreateCredit(MenuForm* parent);
    static Ptr CreateEnhanceEquip(MenuForm* parent);
    static Ptr CreateGacha(MenuForm* parent);
    static Ptr CreateItemBox(MenuForm* parent);
    static Ptr CreateMail(MenuForm* parent);
    static Ptr CreatePicture(MenuForm* parent);
    static Ptr CreateShop(MenuForm* parent);
    static Ptr CreateStageSelect(MenuForm* parent);
    static Ptr CreateTraining(MenuForm* parent);

    static Ptr CreateEnhanceItem();
    static Ptr CreateInfo();
    static Ptr CreateMainMenu();
    static Ptr CreateOption();
    static Ptr CreatePhoto();
    static Ptr CreateResult();
    static Ptr CreateShopSaleEquip();
    static Ptr CreateShopSaleItem();
    static Ptr CreateStageClear();
    static Ptr CreateTrainingSp();

    static Ptr CreateFormation(bool isContinue, bool stageClear);
    /// `chosen` gets the ticket just before the screen closes.
    static Ptr CreateGachaTicket(std::function<void(ItemData& ticket)> chosen);
    static Ptr CreateLvupList(std::vector<FighterModel*> list);
    static Ptr CreateNetRank(StageData& stage);
    static Ptr CreateStampSheet(StampSheet& sheet);
    static Ptr CreateUnitLvup(FighterModel& f);

    /// Lines are separated by "<br>". "No" stands on the left.
    static Ptr CreateDialog(std::string_view text, DialogCommand yes, DialogCommand no);
    /// `ended` runs in every case, with whether the advertisement was seen.
    static Ptr CreateInterstitialAd(std::function<void(bool ok)> ended);
    /// `rewarded` runs only when the reward was earned, after the advertisement has closed.
    static Ptr CreateRewardAd(std::function<void(const std::string& type, double value)> rewarded);
    /// Pops `now`, which may be null, and starts `next`, which must be new, behind the stripes.
    static Ptr CreateSceneChange(std::shared_ptr<MyFormBase> now, std::shared_ptr<MyFormBase> next);
    /// `pos` is the top of the box.
    static Ptr CreateTalk(int pos, std::vector<TalkText> talk);
    static Ptr CreateTalk(int pos, const TalkText& talk);

    bool IsSubForm() const override { return true; }
    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override;

    /// Pops and then runs `closeEvent_`. Hides `FormBase::Pop` on purpose: that one runs no event.
    bool Pop();
    /// Leaves the screen: a child slides back into the main menu, any other screen pops.
    void Back();
    /// How far to the right a sliding child draws itself; 0 once it has arrived, and without a parent.
    int SlideX() const;

    /// The standard "戻る" button, which calls `Back`.
    void CreateBackButton(ButtonPtr& button);
    /// A pair of arrows as one button: draw it with the value 0 for the left arrow and 1 for the right one.
    void CreateLRButton(ButtonPtr& button, LREvent lrEvent);
    /// Turns page `v` of `max` by the left and right keys, wrapping around. True when it changed.
    bool PageLR(int& v, int max);

    /// The standard window. `content` draws with the origin at its top left corner. The result is 2 wider than the box,
    /// which the layouts around it count on.
    static RectF DrawBox(Graphics& g, float x, float y, float w, float h, Lib::FuncBox content, int anchor,
                         bool isSelect = false, bool isWhite = false);
    /// Darkens the whole screen, beyond the game area too.
    static void FillDark(Graphics& g, int alpha);
    /// A diagonal stripe in the current colour: a rhombus with its top at (x, y), stretched by `len` to the lower left,
    /// or to the upper right when that is negative.
    static void FillRhombus(Graphics& g, float x, float y, float size, float len);
    /// A green meter that says "max" when `isMax`.
    static void DrawMater(Graphics& g, float ratio, bool isMax, float x, float y, float w, float h, int anchor);
    /// The money or ticket counter at the right end of a header box; the player's own counter unless one is given.
    static void DrawMoney(Graphics& g, float w, float h, bool isTicket = false, const PointAnime* pAnim = nullptr);
    static void DrawTicket(Graphics& g, float w, float h) { DrawMoney(g, w, h, true); }
    /// Makes a tap anywhere count as the select key.
    static void AddSelectArea(Graphics& g);
    /// A badge such as "NEW", white on orange.
    void DrawNew(Graphics& g, float x, float y, int anchor, int size, std::string_view text, bool blink) const;

    const FormType type_;
    /// Lies below this screen on the stack for as long as this one is on it.
    MenuForm* const parent_;
    /// A hook that some screens run on every update.
    FuncEvent event_;
    CloseEvent closeEvent_;
    /// Draw even when another screen is on top.
    bool forceDraw_ = false;

protected:
    explicit SubForm(FormType type, MenuForm* parent = nullptr) : type_(type), parent_(parent) {}

    /// Names the screen's routines; `init` and `update` may be null.
    template <class Screen>
    void SetProcess(std::type_identity_t<void (Screen::*)()> init, std::type_identity_t<void (Screen::*)()> update,
                    void (Screen::*draw)(Graphics&)) {
        process_ = {static_cast<Routine>(init), static_cast<Routine>(update), static_cast<DrawRoutine>(draw)};
    }

private:
    using Routine = void (SubForm::*)();
    using DrawRoutine = void (SubForm::*)(Graphics&);

    struct Process {
        Routine init = nullptr;
        Routine update = nullptr;
        DrawRoutine draw = nullptr;
    };

    Process process_;
};

}  // namespace kabbit::form
