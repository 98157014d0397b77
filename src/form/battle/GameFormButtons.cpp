// The battle screen's five buttons: how they look and what they do.

#include <algorithm>

#include "ext/util/LibRender.h"
#include "ext/util/LinkDraw.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int COMMAND_FILL = Graphics::GetColorOfRGB(128, 128, 128, 168);
constexpr float OPTION_SIZE = 24;
// The choice number is the index, so the order must follow the GAMEOVER_ constants.
constexpr std::array<std::string_view, GameForm::GAMEOVER_MAX> GameOverList = {"コンテニュー", "満タンでコンテニュー",
                                                                               "タイトルへ"};

// Commands other than COMMAND_CHANGE get the bare box. The ready mark appears only while the units
// page is in front, when a piece with active magic on the equips page would be out of sight.
void DrawCommand(Graphics& g, float w, float h, int command, const PlayerData& player) {
    MenuItem::DrawBox(g, 0, 0, COMMAND_FILL, false);
    if (command != GameForm::COMMAND_CHANGE) return;
    Lib::DrawMotion(g, R::Com::Change(), w / 2, h / 2, Motion::CURRENT_FRAME, Motion::ALL_LAYERS, CENTRED);

    const std::vector<MenuItem>& pieces = player.menu_[FORCE_EQUIPS];
    if (player.menuPage_ == FORCE_UNITS &&
        std::any_of(pieces.begin(), pieces.end(), std::mem_fn(&MenuItem::IsMagicActive))) {
        MenuItem::DrawReadyMark(g, w / 2, 0);
    }
}

void DrawGameOverChoice(Graphics& g, float w, float h, int choice) {
    R::Window::Button().Draw(g, 0, 0, UIButton::Marker ? 1 : 0);
    g.SetColor(colors::WHITE);
    // The lookup with at() throws on a choice outside the list rather than reading past it.
    Lib::DrawString(g, 8, GameOverList.at(choice), w / 2, h / 2 - 1, CENTRED);
    if (choice == GameForm::GAMEOVER_AD_CONTINUE) R::Com::AdBalloon().Draw(g, w + 2, 0);
}

// Shows what Pray would spend. Two or more stored prayers appear as a plus and their number, a
// single one or a full gauge as "GOD", and otherwise the gauge's ratio is shown as a number.
void DrawPrayButton(Graphics& g, float w, float h, const PlayerData& player) {
    const AurenData& auren = player.auren_;
    R::Field::PrayButton().Draw(g, 0, 0);
    if (auren.add_ >= 2) {
        const Motion& digits = R::Com::NumYellow();
        const float height = digits.GetBoundingRect(0).H;
        Lib::LinkDraw()
            .AddMotion(digits, 0, 0, Lib::GLYPH_PLUS)
            .AddNum(digits, auren.add_)
            .Draw(g, w / 2, h / 2, height, CENTRED);
    } else if (auren.add_ > 0 || player.IsAurenMax()) {
        g.SetColor(colors::YELLOW);
        Lib::DrawString(g, 10, "GOD", w / 2 + 1, h / 2 - 1, CENTRED);
    } else {
        const float y = h / 2 - (auren.effect_ ? 2 : 0);
        Lib::DrawNumF(g, R::Com::NumWhite(), player.AurenRatio(), w - 3, y, ANCHOR_RIGHT | ANCHOR_MIDDLE, 2);
    }
}

}  // namespace

// Sets up each button's size, look and action once. Where it stands and whether it can be touched
// is decided at each draw, by the position and the touch command passed to its Draw.
void GameForm::CreateButtons() {
    SetUpCommandButton(CreateButton(commandButton_));
    CreateButton(highSpeedButton_, [this](UIButton& button) {
        button.SetSize(R::Field::HighSpeed());
        button.Render = [](Graphics& g, float, float, int) { R::Field::HighSpeed().Draw(g, 0, 0); };
        button.TouchEventOn = [this](const UIButton::Value&) { highSpeed_ = true; };
    });
    CreateButton(optionButton_, [this](UIButton& button) {
        button.SetSize(OPTION_SIZE, OPTION_SIZE);
        button.Render = [](Graphics& g, float, float, int) { R::Com::OptionIcon().Draw(g, 0, 0); };
        button.TouchEvent = [this](const UIButton::Value&) { Push(SubForm::TYPE_OPTION); };
    });
    CreateButton(gameoverButton_, [this](UIButton& button) {
        button.SetSize(R::Window::Button());
        // One button serves the whole list: DrawGameOver draws it once per choice, and the number
        // it passes arrives here as the choice and in TouchEvent as v.num.
        button.Render = DrawGameOverChoice;
        button.TouchEvent = [this](const UIButton::Value& v) { ChooseAfterGameOver(v.num); };
    });
    CreateButton(aurenButton_, [this](UIButton& button) {
        button.SetSize(R::Field::PrayButton());
        // Player() is asked at each draw instead of being captured, so the button does not hold on
        // to an earlier player.
        button.Render = [](Graphics& g, float w, float h, int) { DrawPrayButton(g, w, h, Player()); };
        button.TouchEvent = [this](const UIButton::Value&) { Pray(); };
    });
}

// The same button is drawn for each command of the row except food, so the handlers tell the
// commands apart by v.num.
void GameForm::SetUpCommandButton(UIButton& button) {
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    button.SetSize(box.W, box.H);
    button.Render = [](Graphics& g, float w, float h, int command) { DrawCommand(g, w, h, command, Player()); };
    // Silences the button's own sound; changing the page plays one below, and holding speed stays
    // quiet.
    button.PlaySe = [](int) {};
    button.TouchEventOn = [this](const UIButton::Value& v) {
        if (v.num == COMMAND_SPEED) highSpeed_ = true;
    };
    button.TouchEvent = [this](const UIButton::Value& v) {
        // A tap during the turn is ignored, as it would set the frame count back to 0 and start
        // the animation again.
        if (v.num != COMMAND_CHANGE || rotateMenuFlag_) return;
        apdat_->PlaySe(R::Sound::SND_SE_GUN_SET_UP);
        rotateMenuFlag_ = true;
        rotateMenuFrame_ = 0;
    };
}

void GameForm::Pray() {
    PlayerData& player = Player();
    // Even a prayer that goes unanswered counts towards the achievement.
    ++player.stageScore_.auren_;
    // Stored prayers go before the gauge: with 2 stored and a full gauge, one prayer leaves 1
    // stored and the gauge still full.
    if (player.auren_.add_ > 0) {
        --player.auren_.add_;
    } else if (player.IsAurenMax()) {
        player.auren_.SetPoint(0);
    } else {
        // With nothing to spend, the battle goes on in its present state.
        return;
    }
    ChangeState(STATE_AUREN);
}

}  // namespace kabbit::form
