/*
 * Fights a stage part by looking at the live game again and again and making at most one move a
 * look. PlayPart goes from day to day: after a lost day it continues or gives up, after a won one
 * it takes the money and spends it on levels. Within a day, Tactics judges the player's state, Act
 * turns the advice into touches, and Watch lets time pass, with the speed button held down once it
 * is owned. That held press is shared state: LetGo has to end it before any other touch.
 */
#include "playtest/campaign/Commander.h"

#include <numeric>

#include "data/ChipModel.h"
#include "data/ShopData.h"
#include "form/GameForm.h"
#include "form/upgrade/LvupObject.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"

namespace kabbit::playtest {
namespace {

constexpr int LOST_DAYS_TO_GIVE_UP = 3;
/// About a second lies between two moves.
constexpr int WATCH_TICKS = 30;
constexpr int TICKS_PER_FAST_FRAME = 10;
constexpr int DRAG_FRAMES = 3;
constexpr int GAME_OVER_FRAMES = 90;
/// Far more looks than a day and a boss battle take.
constexpr int MOST_LOOKS = 20000;

// Points on the battle screen's buttons.
constexpr float SPEED_X = 15;
constexpr float SPEED_Y = 8;
constexpr float PRAY_INSET = 7;

GameForm& Battle() {
    return *AppData::GetInstance().frmGame_;
}

const PlayerData& Player() {
    return *AppData::GetInstance().player_;
}

using NightCell = std::optional<upgrade::LvupObject>;

/// How much the player cares for the cell's next level; 0 for not at all.
float Appeal(const upgrade::LvupObject& cell) {
    // The role is tested first, so a wall gets 0.5 whatever its power, and another unit gets 1
    // only if it has any power at all.
    if (const auto* unit = std::get_if<FighterModel*>(&cell.obj_)) {
        return Roster::RoleOf(**unit) == Roster::Role::Wall ? 0.5f : Roster::Power(**unit) > 0 ? 1 : 0;
    }
    if (const auto* building = std::get_if<ChipModel*>(&cell.obj_)) {
        return (*building)->type_ == ChipModel::TYPE_FIELD ? 2 : 0;
    }
    return 1;
}

}  // namespace

bool Commander::PlayPart(BattleFigures& figures) {
    menus_.Expect("battle");
    for (int lost = 0;;) {
        ++figures.days;
        if (!PlayDay(figures)) {
            ++figures.lostDays;
            // Defeats add up over the whole part, and a won day doesn't reset them. The first two
            // are continued, and the third ends the attempt.
            const bool givesUp = ++lost == LOST_DAYS_TO_GIVE_UP;
            driver_.Wait(GAME_OVER_FRAMES);
            menus_.PressButton((givesUp ? GameForm::GAMEOVER_END : GameForm::GAMEOVER_CONTINUE) -
                               GameForm::GAMEOVER_MAX);
            if (!givesUp) continue;
            menus_.Expect("scene_change");
            return false;
        }
        // Asked before the button is pressed, while the model still stands at the day just fought.
        const bool lastDay = AppData::GetInstance().IsLastDay();
        const UserData& user = *AppData::GetInstance().user_;
        // The purse is compared just before and after the press, so the money earned isn't reduced
        // by what was spent on levels in between.
        const float purse = user.Money();
        driver_.Wait();
        menus_.PressButton(Navigator::LAST);
        figures.money += static_cast<int>(user.Money() - purse);
        if (lastDay) return true;
        menus_.Expect("stage_clear");
        BuyLevels();
        menus_.PressButton(Navigator::LAST);
    }
}

bool Commander::PlayDay(BattleFigures& figures) {
    // Starts at the field's full width, meaning that nothing has come in yet, and only shrinks. It
    // reaches the figures on a won day only.
    int deepest = Field::SizeW;
    for (int look = 0; look < MOST_LOOKS; ++look) {
        const std::string screen = driver_.Screen();
        if (screen == "battle" && Battle().state_ == GameForm::STATE_PLAY) {
            const Tactics tactics(Player());
            deepest = std::min(deepest, tactics.DeepestColumn());
            Act(tactics);
            Watch();
            continue;
        }
        // The day has left plain play, and the taps below must not meet a finger still resting on
        // the speed button.
        LetGo();
        if (screen == "result") {
            const auto& defeated = Player().stageScore_.enemyCount_;
            figures.monsters += std::accumulate(defeated.begin(), defeated.end(), 0);
            figures.deepestColumn = std::min(figures.deepestColumn, deepest);
            // Time counts down from TIME_MAX, so the difference is the number of ticks that have
            // passed.
            if (Battle().isBossBattle_) figures.bossTicks = PlayerData::TIME_MAX - Player().time_;
            return true;
        }
        if (Battle().state_ == GameForm::STATE_GAMEOVER) return false;
        if (screen == "talk") {
            driver_.Tap(Field::Width / 2.0f, Field::Height / 2.0f);
        } else {
            driver_.Wait();
        }
    }
    throw std::runtime_error("the day doesn't end; the top screen is " + driver_.Screen());
}

void Commander::Act(const Tactics& tactics) {
    // A prayer goes before any move and takes up the whole look.
    if (tactics.WantsToPray()) {
        LetGo();
        driver_.Tap(Battle().aurenButtonX_ + PRAY_INSET, Battle().aurenButtonY_ + PRAY_INSET);
    } else if (const std::optional<Move> move = tactics.Next()) {
        Perform(*move);
    }
}

void Commander::Perform(const Move& move) {
    LetGo();
    // Magic and units lie on different pages of the menu. The drag has to wait until the page has
    // finished turning, since it starts from the slot's place on that page.
    if (Player().menuPage_ != (move.slot->Magic() ? FORCE_EQUIPS : FORCE_UNITS)) {
        const Sprite& pageButton = Field::Layout::Box(Field::Layout::ITEM_BOX);
        driver_.Tap(pageButton.X + pageButton.W / 2.0f, pageButton.Y + pageButton.H / 2.0f);
        driver_.Wait(GameForm::ROTATE_MENU_MAX);
    }
    const Rect& slot = move.slot->rect_;
    driver_.Drag(slot.X + slot.W / 2.0f, slot.Y + slot.H / 2.0f, move.cell->DrawX(), move.cell->CenterY(), DRAG_FRAMES);
}

void Commander::Watch() {
    if (!ShopData::OpenHighSpeed()) return driver_.Wait(WATCH_TICKS);
    // exchange returns the old value, so the button is pressed once and then stays down over the
    // following looks.
    if (!std::exchange(holdingSpeed_, true)) driver_.Press(SPEED_X, SPEED_Y);
    // With the button held a frame runs 10 ticks, so 3 frames pass the same 30 ticks as an
    // unhurried watch.
    driver_.Wait(WATCH_TICKS / TICKS_PER_FAST_FRAME);
}

void Commander::LetGo() {
    if (std::exchange(holdingSpeed_, false)) driver_.Release();
}

void Commander::BuyLevels() {
    driver_.Wait();
    // Appeal for each coin, and 0 for an empty cell or one that can't be raised now. A unit at 100
    // gives 1 / 100 = 0.01 and beats a field building at 400 with 2 / 400 = 0.005.
    const auto bargain = [](const NightCell& cell) {
        return cell && cell->CheckLvUP() ? Appeal(*cell) / cell->Cost().amount : 0;
    };
    const std::vector<NightCell>& cells = menus_.Rows<NightCell>();
    for (;;) {
        const auto best = std::ranges::max_element(cells, {}, bargain);
        if (bargain(*best) == 0) return;
        const int level = (*best)->Lv();
        menus_.PressRow(static_cast<int>(best - cells.begin()));
        // A refused sale would leave the same cell the best one and repeat this loop without end,
        // so it throws.
        if ((*best)->Lv() == level) throw std::runtime_error("a level that the leftovers pay for was not sold");
    }
}

}  // namespace kabbit::playtest
