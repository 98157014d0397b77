/*
 * Runs a battle as a state machine. Each frame, Update does the work common to all states and then
 * calls the handler of state_. States change through ChangeState, which restarts frame_ and
 * processStep_ so that the next handler begins at its first step. A day goes from its title to
 * play and on to the result, or through the boss's entry back to play with isBossBattle_ set. An
 * enemy that gets past, or a boss battle that runs out of time, leads to STATE_GAMEOVER, where
 * InitGame and STATE_START can begin the day again.
 */
#include "form/GameForm.h"

#include <algorithm>
#include <cmath>

#include "data/StageData.h"
#include "ext/util/LibMath.h"
#include "form/AurenEffect.h"
#include "form/FontEffect.h"
#include "form/FormManager.h"
#include "form/SubForm.h"
#include "form/battle/LinkAnimation.h"
#include "form/battle/Tutorial.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "game/effect/Money.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int HIGH_SPEED_TICKS = 10;
constexpr int TEMPO_STEPS_PER_COLUMN = 20;
constexpr int TEMPO_STEPS = 80;
constexpr int BOSS_ENTRY_FRAME = 60;
constexpr int RESULT_DELAY = 20;

bool HasEnemyPassed(const Field& field) {
    for (const auto& row : field.Enemies().list_) {
        for (const Enemy* enemy : row) {
            if (field.GetChipIndex(enemy->x_, enemy->y_).ax < 0) return true;
        }
    }
    return false;
}

/// Runs only the drops; false when there were none left.
bool UpdateDrops(Field& field) {
    bool found = false;
    for (auto it = field.effect_.rbegin(); it != field.effect_.rend(); ++it) {
        if (!dynamic_cast<effect::Money*>(it->get())) continue;
        found = true;
        // A finished drop leaves a null slot behind, which keeps the iterators valid; the slots
        // are removed after the loop.
        if (!(*it)->Update()) it->reset();
    }
    std::erase(field.effect_, nullptr);
    return found;
}

}  // namespace

GameForm::GameForm() = default;
GameForm::~GameForm() = default;

PlayerData& GameForm::Player() {
    return *AppData::GetInstance().player_;
}

Field& GameForm::DayField() {
    return *Player().field_;
}

bool GameForm::Init() {
    MyFormBase::Init();
    InitGame(false);

    constexpr int COUNTER_SIZE = 16;
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    for (int i = 0; i < std::ssize(Layout); ++i) {
        // The three counters stand 4, 3 and 2 item sizes to the left of a point eleven box widths
        // from the item box's left edge.
        Layout[i] =
            Rect(box.X + 11 * box.W - MenuItem::SIZE * (4 - i), box.Y - MenuItem::SIZE, COUNTER_SIZE, COUNTER_SIZE);
    }

    explainMenu_.reset();
    if (!apdat_->user_->flags_[UserData::FLAG_TUTORIAL]) tutorial_ = std::make_unique<Tutorial>(*this);

    command_ = {COMMAND_FOOD};
    const std::vector<MenuItem>& pieces = Player().menu_[FORCE_EQUIPS];
    if (std::any_of(pieces.begin(), pieces.end(), [](const MenuItem& slot) { return slot.unit_ != nullptr; })) {
        command_.push_back(COMMAND_CHANGE);
    } else {
        // Without the button there would be no way back from the equipment page.
        Player().menuPage_ = FORCE_UNITS;
        // A page turn under way is dropped too, or UpdatePlay would still call ChangePage at its
        // end.
        rotateMenuFlag_ = false;
        rotateMenuFrame_ = 0;
    }
    CreateButtons();
    processStep_ = STEP_BEGIN;
    return true;
}

void GameForm::InitGame(bool full) {
    SetShake(0);
    isBossBattle_ = false;
    Player().InitGame(full);
    deadBoss_ = nullptr;
    dragItem_.reset();
    notSetItem_.clear();
    destructChip_.reset();

    AppData& app = AppData::GetInstance();
    const std::string day = app.IsLastDay() ? "Last Day" : "Day " + std::to_string(S::Game::Int::Day() + 1);
    fontEffect_ = std::make_unique<FontEffect>(day + " Start", false);
    // Reading the flag also sets it again, so clearing it spares the music for a single InitGame
    // only.
    if (std::exchange(stopBgm_, true)) app.PlayBgm(-1);
}

void GameForm::ChangeState(int state) {
    explainMenu_.reset();
    state_ = state;
    frame_ = 0;
    processStep_ = STEP_BEGIN;
}

bool GameForm::Update() {
    MyFormBase::Update();
    ShakeUpdate();
    if (!DestructChip()) destructChip_.reset();
    if (Field& field = DayField(); field.chipLinks_) {
        ProgressLink(field, *field.chipLinks_);
        ++field.linkFrame_;
    }

    switch (state_) {
    case STATE_START: UpdateStart(); break;
    case STATE_PLAY: UpdatePlay(); break;
    case STATE_GAMEOVER:
        ++frame_;
        // Treats the zone as empty, so the tempo winds back by one step a frame, from 80 steps at
        // most.
        UpdateDeadLine(false);
        break;
    case STATE_BOSS: UpdateBoss(); break;
    case STATE_BOSS_DEAD: UpdateBossDead(); break;
    case STATE_RESULT: UpdateResult(); break;
    case STATE_AUREN: UpdateAuren(); break;
    }
    return true;
}

void GameForm::UpdateStart() {
    apdat_->SetBgmPitch(1);
    if (fontEffect_->Update()) return;
    apdat_->PlayBgm(apdat_->Stage().bgmId_);
    ChangeState(STATE_PLAY);
}

void GameForm::UpdatePlay() {
    if (rotateMenuFlag_ && ++rotateMenuFrame_ > ROTATE_MENU_MAX) {
        rotateMenuFrame_ = 0;
        rotateMenuFlag_ = false;
        Player().ChangePage();
    }

    const int ticks = std::exchange(highSpeed_, false) ? HIGH_SPEED_TICKS : 1;
    for (int tick = 0; tick < ticks; ++tick) {
        // A tick can end the day or open another screen, and the rest of the ten must not run
        // after that.
        if (!StatePlay() || !IsTopForm() || state_ != STATE_PLAY) return;
    }
    if (tutorial_) tutorial_->Update();
}

bool GameForm::StatePlay() {
    PlayerData& player = Player();
    // Time 0 is still played: a count of 1 allows one more tick, and the call after it ends the
    // day and puts the count back to 0.
    if (--player.time_ < 0) {
        player.time_ = 0;
        ChangeState(StateAfterTimeUp());
        return false;
    }

    // Goes backwards so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t i = notSetItem_.size(); i-- > 0;) {
        if (notSetItem_[i].BackUpdate()) notSetItem_.erase(notSetItem_.begin() + i);
    }
    UpdateDeadLine(true);
    player.Update();
    player.enemyControl_->Update(S::Game::Int::Day(), isBossBattle_ ? 0 : player.TimeRatio());

    // The updates above may have changed the state already, and a defeat must not overwrite that
    // change.
    if (state_ != STATE_PLAY || !HasEnemyPassed(*player.field_)) return true;
    ChangeState(STATE_GAMEOVER);
    return false;
}

int GameForm::StateAfterTimeUp() const {
    // Running out of time against the boss is a defeat, while on other days it is the normal end.
    // A bossId_ of -1 marks a stage without a boss.
    if (isBossBattle_) return STATE_GAMEOVER;
    return apdat_->IsFinalDay() && apdat_->Stage().bossId_ != -1 ? STATE_BOSS : STATE_RESULT;
}

void GameForm::UpdateBoss() {
    switch (processStep_) {
    case STEP_BEGIN:
        fontEffect_ = std::make_unique<FontEffect>("Boss Battle!!", true);
        processStep_ = STEP_ANIMATE;
        break;
    case STEP_ANIMATE:
        if (!fontEffect_->Update()) processStep_ = STEP_FINISH;
        break;
    case STEP_FINISH:
        // The earlier steps leave frame_ alone, so this counts from 1. The timer refills over 30
        // frames with a sound on each even one, and the boss enters on frame 61.
        ++frame_;
        isBossBattle_ = true;
        Player().time_ = Graph::Easing(0, PlayerData::TIME_MAX, REFILL_FRAMES, frame_, 100);
        if (frame_ <= REFILL_FRAMES && frame_ % 2 == 0) apdat_->PlaySe(R::Sound::SND_SE_BUTTON05);
        if (frame_ <= BOSS_ENTRY_FRAME) break;
        apdat_->StopSoundAll();
        apdat_->PlayBgm(R::Sound::SND_BGM_BOSS);
        // Applies the current tempo to the music just started. The boss is not on the field yet
        // and does not count.
        UpdateDeadLine(true);
        Player().enemyControl_->AddBoss();
        ChangeState(STATE_PLAY);
    }
}

void GameForm::UpdateBossDead() {
    switch (processStep_) {
    case STEP_BEGIN:
        deadBoss_ = Player().enemyControl_->GetBoss();
        if (!deadBoss_) {
            Push(SubForm::TYPE_RESULT);
            break;
        }
        deadBoss_->deadExplosion_.emplace();
        processStep_ = STEP_ANIMATE;
        break;
    case STEP_ANIMATE:
        if (deadBoss_->deadExplosion_->Update()) break;
        // Comes before the change to STATE_RESULT, so that UpdateResult finds the drops and waits
        // for them.
        effect::Money::Add(DayField(), *deadBoss_);
        processStep_ = STEP_FINISH;
        break;
    case STEP_FINISH: ChangeState(STATE_RESULT);
    }
}

void GameForm::UpdateResult() {
    // The test stops at the first half while drops remain, so the delay counts only frames without
    // them and the result opens on the 21st.
    if (!UpdateDrops(DayField()) && ++frame_ > RESULT_DELAY) Push(SubForm::TYPE_RESULT);
}

void GameForm::UpdateAuren() {
    if (!auren_) auren_ = std::make_unique<AurenEffect>();
    if (auren_->Update()) return;
    auren_.reset();
    ChangeState(STATE_PLAY);
}

void GameForm::ChooseAfterGameOver(int choice) {
    const auto retry = [this](bool full) {
        InitGame(full);
        ChangeState(STATE_START);
    };
    switch (choice) {
    case GAMEOVER_CONTINUE: retry(false); break;
    case GAMEOVER_AD_CONTINUE:
        Push(SubForm::CreateRewardAd([retry](const std::string&, double) { retry(true); }));
        break;
    case GAMEOVER_END: LeaveForMainMenu();
    }
}

void GameForm::LeaveForMainMenu() {
    // The pitch is set on the app and not on this form, so the battle's tempo would otherwise
    // carry over into the menu.
    apdat_->SetBgmPitch(1);
    formMan_->ChangeCurrentForm(SubForm::CreateSceneChange(apdat_->frmGame_, SubForm::CreateMainMenu()));
}

void GameForm::UpdateDeadLine(bool check) {
    isDeadLineLv_ = NO_DEAD_LINE;
    if (check) {
        for (const auto& row : Player().enemyControl_->list_) {
            for (const Enemy* enemy : row) {
                if (enemy->objInfo_) continue;
                for (const Chip* chip : enemy->GetUnderChip()) {
                    // The smallest column wins: an enemy standing on columns 4 and 2 sets 2, which
                    // DeadLineLv turns into 1.
                    if (chip->Ax <= DEAD_LINE_LV) isDeadLineLv_ = std::min(isDeadLineLv_, chip->Ax);
                }
            }
        }
    }
    UpdateDeadLinePitch();
    UpdateDeadLineRedZone();
}

void GameForm::UpdateDeadLinePitch() {
    if (isDeadLineLv_ == NO_DEAD_LINE || S::System::Int::TempoUp() != 1) {
        deadLineFrame_ = ClampMin(deadLineFrame_ - 1, 0);
    } else {
        // The limit is 20 for an enemy in column 3 and 80 for one in column 0. When the limit
        // drops, the tempo jumps down to it at once; the step-by-step descent is for an empty zone
        // or a setting other than 1.
        deadLineFrame_ = ClampMax(deadLineFrame_ + 1, (DeadLineLv() + 1) * TEMPO_STEPS_PER_COLUMN);
    }
    AppData::GetInstance().SetBgmPitch(Graph::Easing(1.0f, 1.5f, TEMPO_STEPS, deadLineFrame_, 0));
}

void GameForm::UpdateDeadLineRedZone() {
    deadLineRed_ = 0;
    if (isDeadLineLv_ == NO_DEAD_LINE) return;
    // Runs from 1 in column 3 to 4 in column 0 and quickens the pulse, whose angle moves by 2 a
    // frame at the one end and by 8 at the other.
    const int urgency = DeadLineLv() + 1;
    const float pulse = std::abs(Graph::Sin(urgency * (loopCounter_ % 360) * 2));
    deadLineRed_ = static_cast<int>(pulse * Graph::Easing(32, 128, DEAD_LINE_LV, urgency, 0));
}

void GameForm::ShakeUpdate() {
    // Ends the shake once its power is below 0.01. At a loss of 2 percent a frame, a power of 1
    // takes about 228 frames.
    if (static_cast<int>(shakePow_ * 100) <= 0) {
        SetShake(0);
        return;
    }
    shakePow_ *= 0.98f;
    ++shakeFrame_;
}

float GameForm::ShakePow() const {
    return shakePow_ > 0 ? shakePow_ * Lib::Sin(shakeFrame_ * 15) : 0;
}

}  // namespace kabbit::form
