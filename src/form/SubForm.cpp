/*
 * Gives menu screens their common life cycle: the base class acts first, then the routine that the
 * screen's constructor stored in `process_`. When there is a `parent_`, updates, touches, leaving
 * and the horizontal offset all depend on that menu; without one the screen acts by itself.
 * Screens can also be made from a bare type id, and small helpers supply the back button, the
 * arrows and page turning.
 */
#include "form/SubForm.h"

#include <array>
#include <stdexcept>

#include "form/FormManager.h"
#include "form/MenuForm.h"
#include "library/graph/Graph.h"
#include "library/ui/Canvas.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {

// The names stand in enum order, with an empty one holding slot 12 so that 13 gives "gacha". A
// name left out would shift all later ones and still compile, as the array would just end in an
// empty view.
std::string_view SubForm::TypeName(int type) {
    // clang-format off
    static constexpr std::array<std::string_view, TYPE_NET_RANK + 1> NAMES{
        "talk", "stage_clear", "option", "achieve", "picture", "result", "shop", "scene_change", "main_menu",
        "stage_select", "training", "mail", "", "gacha", "formation", "config", "item_box", "enhance_equip",
        "unit_lvup", "carpenter", "dialog", "credit", "shop_sale", "training_sp", "collection", "lvup_list",
        "battle_state", "photo", "interstitial_ad", "reward_ad", "info", "gacha_ticket", "enhance_item",
        "stamp_sheet", "net_rank"};
    // clang-format on
    return type >= 0 && type < std::ssize(NAMES) ? NAMES[type] : std::string_view();
}

SubForm::Ptr SubForm::Create(int type) {
    switch (type) {
    case TYPE_ACHIEVE: return CreateAchieve(nullptr);
    case TYPE_BATTLE_STATE: return CreateBattleState(nullptr);
    case TYPE_CARPENTER: return CreateCarpenter(nullptr);
    case TYPE_COLLECTION: return CreateCollection(nullptr);
    case TYPE_CONFIG: return CreateConfig(nullptr);
    case TYPE_CREDIT: return CreateCredit(nullptr);
    case TYPE_ENHANCE_EQUIP: return CreateEnhanceEquip(nullptr);
    case TYPE_ENHANCE_ITEM: return CreateEnhanceItem();
    case TYPE_GACHA: return CreateGacha(nullptr);
    case TYPE_INFO: return CreateInfo();
    case TYPE_ITEM_BOX: return CreateItemBox(nullptr);
    case TYPE_MAIL: return CreateMail(nullptr);
    case TYPE_MAIN_MENU: return CreateMainMenu();
    case TYPE_OPTION: return CreateOption();
    case TYPE_PHOTO: return CreatePhoto();
    case TYPE_PICTURE: return CreatePicture(nullptr);
    case TYPE_RESULT: return CreateResult();
    case TYPE_SHOP: return CreateShop(nullptr);
    case TYPE_STAGE_CLEAR: return CreateStageClear();
    case TYPE_STAGE_SELECT: return CreateStageSelect(nullptr);
    case TYPE_TRAINING: return CreateTraining(nullptr);
    case TYPE_TRAINING_SP: return CreateTrainingSp();
    // Types whose factories need arguments end up here, such as the dialog. So does
    // `TYPE_SHOP_SALE`, which has two factories, for equipment and for items, that the id cannot
    // tell apart.
    default: throw std::invalid_argument("no screen can be made from the type " + std::to_string(type) + " alone");
    }
}

bool SubForm::Init() {
    MyFormBase::Init();
    if (process_.init) (this->*process_.init)();
    return true;
}

bool SubForm::Update() {
    MyFormBase::Update();
    // Cleared before the screen's routine runs, so a value set by that routine is not overwritten
    // here.
    formMan_->fpsMax_ = false;

    const auto update = [this] {
        // Spelled with ->*, this call is miscompiled by GCC 12's undefined-behaviour sanitizer.
        if (process_.update) std::invoke(process_.update, this);
    };
    if (parent_) {
        // The menu receives the routine as a callback and decides whether it runs in this update.
        parent_->MenuProcess(*this, update);
    } else {
        update();
    }
    return true;
}

void SubForm::Draw(Graphics& g) {
    if (!IsTopForm() && !forceDraw_) return;
    MyFormBase::Draw(g);
    if (process_.draw) (this->*process_.draw)(g);
}

bool SubForm::OnTouchEvent(const TouchEvent& e) {
    // Refused before the base sees it, so neither buttons nor scroll lists react while the child
    // is not running.
    if (parent_ && !parent_->IsChildRunning()) return false;
    return MyFormBase::OnTouchEvent(e);
}

bool SubForm::Pop() {
    FormBase::Pop();
    // Runs after the pop, so a screen that the event pushes is not the one removed.
    if (closeEvent_) closeEvent_();
    return true;
}

void SubForm::Back() {
    if (parent_) {
        // Only starts the closing; `Pop`, and with it `closeEvent_`, is not called here.
        parent_->MenuCloseStart(true);
    } else {
        Pop();
    }
}

int SubForm::SlideX() const {
    return parent_ ? Graph::Easing(view_->GameWidth, 0, Menu::MAX, parent_->MenuFrame(), 100) : 0;
}

void SubForm::CreateBackButton(ButtonPtr& button) {
    CreateActionButton(button, "戻る", [this](const UIButton::Value&) { Back(); });
}

void SubForm::CreateLRButton(ButtonPtr& button, LREvent lrEvent) {
    UIButton& arrows = CreateButton(button);
    arrows.SetSize(R::Com::PushArrow());
    arrows.Render = [](Graphics& g, float, float, int side) { R::Com::PushArrow().Draw(g, 0, 0, side == 0 ? 0 : 1); };
    // `v.o` is the value the arrow was drawn with. `lrEvent` is called unchecked, so it must not
    // be empty.
    arrows.TouchEvent = [lrEvent = std::move(lrEvent)](const UIButton::Value& v) { lrEvent(v.o == 0 ? -1 : 1); };
}

bool SubForm::PageLR(int& v, int max) {
    // Without pages the remainder below would divide by zero. The result is false even if `v` was
    // reset.
    if (max <= 0) {
        v = 0;
        return false;
    }
    int step = 0;
    if (IsPushKeyRepeat(Canvas::KEY_LEFT)) step = -1;
    if (IsPushKeyRepeat(Canvas::KEY_RIGHT)) step = 1;
    // Adding `max` keeps the left step from going negative: with 5 pages, 0 goes to (5 + 0 - 1) %
    // 5 = 4. A page left too high by a shrunken list is also pulled in, 7 becoming 2, and counts
    // as a change without a key.
    const int before = std::exchange(v, (max + v + step) % max);
    return v != before;
}

}  // namespace kabbit::form
