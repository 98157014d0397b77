/*
 * Runs the panels in the middle of the main menu, where the player collects earnings and opens the
 * training and carpenter screens. `SetMainStage` builds the list of panels and the buttons, and
 * has to run before the first `Draw` of a panel, which uses those buttons. Drawing hands each
 * button a command and a value; a press comes back through `Press` with that value, which is
 * either a panel type or the carpenter's number. The focus index is shared by the arrows, the
 * title and the drawing.
 */
#include "form/menu/HomeScene.h"

#include "data/ShopData.h"
#include "ext/util/LinkDraw.h"
#include "form/MenuForm.h"
#include "form/menu/MenuParts.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

// `DrawControls` looks up `work_` by the panel's type, and `Press` passes the same number to
// `Collect`. If the two sets of constants drifted apart, a panel would show and pay out the wrong
// earnings.
static_assert(MainStage::TYPE_SHRINE == Work::TYPE_MONEY && MainStage::TYPE_WORK_SHOP == Work::TYPE_TICKET,
              "a panel's type is the index of its work place");

/// The panel button's other values are the panels' types.
constexpr int BUTTON_CARPENTER = 100;

constexpr int FONT_SIZE = 12;
constexpr int ARROW_DISTANCE = 60;

void Collect(int workType) {
    AppData& app = AppData::GetInstance();
    UserData& user = User();
    Work& work = user.work_.at(workType);
    // With nothing earned there is no sound and no save.
    if (work.Value() <= 0) return;
    if (workType == Work::TYPE_MONEY) {
        user.SetMoney(user.Money() + work.Value());
    } else {
        user.SetTicket(user.Ticket() + work.Value());
    }
    // The store is emptied before the save, so that the saved game holds the payment and the empty
    // store together. Saved in between, the same earnings could be collected again after a reload.
    work.SetValue(0);
    app.PlaySe(R::Sound::SND_SE_PI4);
    app.SaveSystem();
}

void DrawPanelButton(Graphics& g, float w, float h, int value) {
    DrawButtonDisc(g, Graphics::GetColorOfRGB(255, 112, 112));
    switch (value) {
    case MainStage::TYPE_TRAINING: DrawMenuIcon(g, Menu::Training, w / 2, h / 2); break;
    case BUTTON_CARPENTER: DrawMenuIcon(g, Menu::Carpenter, w / 2, h / 2); break;
    // The shrine and the workshop both land here and share the label for collecting.
    default: g.SetColor(colors::WHITE); Lib::DrawStringBold(g, 8, "Get", w / 2, h / 2, LABEL_OUTLINE, CENTRED);
    }
}

void DrawTimer(Graphics& g, const Work& work) {
    constexpr int RIGHT = MainStage::Width - 4;
    Lib::LinkDraw earned;
    if (work.type_ == Work::TYPE_MONEY) {
        earned.AddMotion(R::Com::Icon(), 0, 2, Point::MONEY);
    } else {
        earned.AddMotion(R::Com::Taiyaki());
    }
    // The earnings grow in fractions, so they are shown with two decimals against a maximum
    // without that fixed format, as in "3.50/10".
    const std::string amount = ToFixedText(work.Value(), 2) + "/" + ToText(work.ValueMax());
    earned.Add(2).AddText(g, colors::WHITE, FONT_SIZE, amount, 0, 0, colors::BLACK);
    earned.Draw(g, RIGHT, 1, FONT_SIZE, ANCHOR_RIGHT);

    const int sec = work.Sec();
    // Below 60 the bare number of seconds is shown: 59 stays "59", while 60 already goes through
    // `MinutesText`.
    const std::string wait = sec < 60 ? ToText(sec) : MinutesText(sec);
    g.SetColor(colors::WHITE);
    Lib::DrawShadowString(g, FONT_SIZE, wait, RIGHT, 17, ANCHOR_RIGHT, colors::BLACK);
}

}  // namespace

void HomeScene::SetMainStage(int type) {
    // The list is rebuilt from what is open in the shop, always in the order shrine, workshop,
    // training. A panel's position therefore depends on which facilities are open and is not its
    // type.
    mainStages_.clear();
    if (ShopData::OpenShrine()) mainStages_.emplace_back(MainStage::TYPE_SHRINE);
    if (ShopData::OpenWorkShop()) mainStages_.emplace_back(MainStage::TYPE_WORK_SHOP);
    if (ShopData::OpenStrength()) mainStages_.emplace_back(MainStage::TYPE_TRAINING);

    const int count = static_cast<int>(mainStages_.size());
    // Set first, so that a type with no panel leaves the focus on the first one.
    mainStageFocus_ = 0;
    for (int i = 0; i < count; ++i) {
        if (mainStages_[i].type_ == type) mainStageFocus_ = i;
    }

    // Adding `count` keeps the left operand of the remainder from going negative: from panel 0 of
    // 3, a step of -1 gives (0 - 1 + 3) % 3 = 2. The count is captured by value, so a change in
    // the panels calls for `SetMainStage` again.
    menu_.CreateLRButton(LRButton_,
                         [this, count](int step) { mainStageFocus_ = (mainStageFocus_ + step + count) % count; });
    UIButton& button = menu_.CreateButton(mainStageButton_);
    button.SetSize(ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE);
    button.Render = DrawPanelButton;
    button.TouchEvent = [this](const UIButton::Value& v) { Press(v.o); };
}

void HomeScene::Press(int value) {
    switch (value) {
    case MainStage::TYPE_TRAINING: menu_.Push(SubForm::CreateTraining(&menu_)); break;
    case BUTTON_CARPENTER: menu_.Push(SubForm::CreateCarpenter(&menu_)); break;
    default: Collect(value);
    }
}

void HomeScene::Update() {
    // Panels out of view are updated too, so their scenes have moved on when the player turns to
    // them.
    for (MainStage& panel : mainStages_) panel.Update();
}

void HomeScene::Draw(Graphics& g, float x, float y, bool touchable) {
    // Before any facility is open there is no panel to index, and nothing is drawn.
    if (mainStages_.empty()) return;
    const MainStage& panel = mainStages_[mainStageFocus_];
    // The controls and the title are drawn in the callback, which puts them over the scene and in
    // the panel's own coordinates.
    panel.Draw(g, x, y, menu_.loopCounter_, [&](float, float) {
        DrawControls(g, panel, touchable);
        DrawTitle(g, panel, touchable);
    });
}

void HomeScene::DrawControls(Graphics& g, const MainStage& panel, bool touchable) {
    const auto drawButton = [&](int value, float y) {
        const std::optional command = RoomyClick(value);
        // When the menu can't be touched the button is still drawn, but without a command.
        mainStageButton_->Draw(g, 4, y, touchable ? command : std::nullopt, value);
    };
    // Training has no entry in `work_` to read here, so it leaves before the lookup with its
    // single button.
    if (panel.type_ == MainStage::TYPE_TRAINING) return drawButton(panel.type_, 4);

    const Work& work = User().work_.at(panel.type_);
    DrawTimer(g, work);
    // The button appears under the same condition that `Collect` checks, so it is not offered for
    // an empty store.
    if (work.Value() > 0) drawButton(panel.type_, 4);
    // The carpenter is offered when the shop has the upgrade of this very facility open, whatever
    // has been earned.
    if (panel.type_ == MainStage::TYPE_SHRINE ? ShopData::OpenShrineUp() : ShopData::OpenWorkShopUp()) {
        drawButton(BUTTON_CARPENTER, 32);
    }
}

void HomeScene::DrawTitle(Graphics& g, const MainStage& panel, bool touchable) {
    constexpr int X = MainStage::Width / 2;
    constexpr int Y = MainStage::Height - 12;
    const bool several = mainStages_.size() > 1;
    std::string title = panel.Name();
    // The focus counts from 0 and the title from 1, so the second of three panels ends in "2/3".
    if (several) title += " " + ToText(mainStageFocus_ + 1) + "/" + ToText(mainStages_.size());
    g.SetColor(colors::WHITE);
    Lib::DrawShadowString(g, FONT_SIZE, title, X, Y, CENTRED, colors::BLACK);
    if (!several) return;

    const auto drawArrow = [&](int side, float x, int anchor) {
        const std::optional command = ArrowClick(side);
        LRButton_->Draw(g, x, Y, touchable ? command : std::nullopt, side, anchor | ANCHOR_MIDDLE);
    };
    // With the title centred at 86, the arrows are placed at 26 and 146 and grow away from it.
    drawArrow(0, X - ARROW_DISTANCE, ANCHOR_RIGHT);
    drawArrow(1, X + ARROW_DISTANCE, ANCHOR_LEFT);
}

}  // namespace kabbit::form
