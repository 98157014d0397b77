#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "Fwd.h"
#include "ext/util/LibMath.h"
#include "form/MyFormBase.h"
#include "form/battle/DragItem.h"
#include "game/Field.h"
#include "game/MenuItem.h"
#include "library/type/Rect.h"

namespace kabbit::form {

class AurenEffect;
class FontEffect;
class Tutorial;

/// The battle screen: plays one day of the stage in AppData's player state.
///
/// GameForm.cpp has the states and the play tick; touch handling, buttons and drawing are in form/battle/.
class GameForm : public MyFormBase {
public:
    enum BattleState {
        STATE_START,
        STATE_PLAY,
        STATE_GAMEOVER,
        STATE_BOSS,
        STATE_BOSS_DEAD,
        STATE_RESULT,
        STATE_AUREN
    };
    enum GameOverChoice { GAMEOVER_CONTINUE, GAMEOVER_AD_CONTINUE, GAMEOVER_END, GAMEOVER_MAX };
    enum Command { COMMAND_FOOD = -1, COMMAND_SPEED, COMMAND_CHANGE, COMMAND_MAX };

    /// Food paid to dismiss a unit.
    static constexpr float DestructCost = 1.0f;
    static constexpr int ROTATE_MENU_MAX = 8;
    /// The danger zone is columns 0 to this.
    static constexpr int DEAD_LINE_LV = 3;

    /// The boxes of the money, wood and stone counters, set by Init.
    static inline std::array<Rect, 3> Layout;

    GameForm();
    ~GameForm() override;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override;

    /// Starts the day, or starts it over. With `full` the food, the magics and the prayer gauge start filled.
    void InitGame(bool full);
    void ChangeState(int state);
    /// Gives the day up. The saved game keeps its start.
    void LeaveForMainMenu();
    /// One play tick; false when it ended the day or the battle.
    bool StatePlay();

    /// How deep the nearest enemy stands in the danger zone, 0 to 3, or -1 when there is none in it.
    int DeadLineLv() const { return isDeadLineLv_ == NO_DEAD_LINE ? -1 : DEAD_LINE_LV - isDeadLineLv_; }
    /// Moves the music's tempo and the red zone on by a frame; without `check`, as if no enemy were near.
    void UpdateDeadLine(bool check);

    void SetShake(float pow) {
        shakePow_ = pow;
        shakeFrame_ = 0;
    }
    /// The vertical offset of the whole screen.
    float ShakePow() const;

    /// Moves the hover frame as if the player had touched there.
    void PointAt(int x, int y) {
        curPosX_ = x;
        curPosY_ = y;
    }

    /// The prayer under way, or null.
    const AurenEffect* Prayer() const { return auren_.get(); }

    /// The food box of the command row; none before Init.
    std::optional<Rect> GetFoodPos() const;
    /// The background's tint once `ratio` percent of the day have passed.
    static int GetTimeColor(int ratio);

    template <class T>
    static constexpr T Clamp(T value, T min, T max) {
        return Lib::Clamp(value, min, max);
    }
    static constexpr int ClampMin(int value, int min) { return std::max(value, min); }
    static constexpr int ClampMax(int value, int max) { return std::min(value, max); }

    int state_ = STATE_START;
    std::unique_ptr<Tutorial> tutorial_;  ///< Set while the first battle is being taught.
    bool isBossBattle_ = false;
    bool stopBgm_ = true;  ///< Cleared to keep the music playing through the next InitGame.
    float aurenButtonX_ = 0;
    float aurenButtonY_ = 0;

private:
    /// The steps of the boss's entry and of its death.
    enum Step { STEP_BEGIN, STEP_ANIMATE, STEP_FINISH };

    static constexpr int NO_DEAD_LINE = INT_MAX;
    /// Frames in which the timer and the boss gauge fill up.
    static constexpr int REFILL_FRAMES = 30;

    static PlayerData& Player();
    static Field& DayField();

    void UpdateStart();
    void UpdatePlay();
    void UpdateBoss();
    void UpdateBossDead();
    void UpdateResult();
    void UpdateAuren();
    int StateAfterTimeUp() const;
    void UpdateDeadLinePitch();
    void UpdateDeadLineRedZone();
    void ShakeUpdate();
    void ChooseAfterGameOver(int choice);

    // battle/GameFormTouch.cpp
    void OnTouchCamera(const TouchEvent& e);
    void StartDrag(int x, int y);
    void EndDrag(bool drop);
    void TapForRemoval(int x, int y);
    /// The cell chosen for removal, as long as something lives on it.
    Chip* DestructChip() const;

    // battle/GameFormButtons.cpp
    void CreateButtons();
    void SetUpCommandButton(UIButton& button);
    void Pray();

    // battle/GameFormDraw.cpp
    void DrawBackground(Graphics& g) const;
    void DrawDragAids(Graphics& g);
    void DrawGauges(Graphics& g, bool touchable);
    int BossRatio() const;
    void DrawCommandRow(Graphics& g, bool touchable);
    void DrawMenuPages(Graphics& g) const;
    void DrawPointer(Graphics& g) const;
    void DrawInfo(Graphics& g, const SubForm* above) const;
    void DrawStateOverlay(Graphics& g);
    void DrawGameOver(Graphics& g);

    Step processStep_ = STEP_BEGIN;
    int frame_ = 0;  ///< Frames in the current state.
    Enemy* deadBoss_ = nullptr;
    std::unique_ptr<FontEffect> fontEffect_;
    std::unique_ptr<AurenEffect> auren_;
    float shakePow_ = 0;
    int shakeFrame_ = 0;

    int isDeadLineLv_ = NO_DEAD_LINE;  ///< The leftmost danger column with an enemy in it.
    int deadLineFrame_ = 0;            ///< How far the music has sped up.
    int deadLineRed_ = 0;              ///< Alpha of the danger zone.

    int curPosX_ = 0;
    int curPosY_ = 0;
    std::optional<DragItem> dragItem_;
    std::vector<DragItem> notSetItem_;  ///< Refused drops on their way back.
    std::optional<MenuItem> explainMenu_;
    std::optional<ChipIndex> destructChip_;
    bool setObject_ = false;  ///< The last release placed something.
    int noSetFrame_ = 0;      ///< Fades the marks on blocked cells in and out.

    std::vector<int> command_;  ///< Left to right.
    bool highSpeed_ = false;    ///< The speed button is held in this frame.
    bool rotateMenuFlag_ = false;
    int rotateMenuFrame_ = 0;
    ButtonPtr commandButton_;
    ButtonPtr highSpeedButton_;
    ButtonPtr optionButton_;
    ButtonPtr gameoverButton_;
    ButtonPtr aurenButton_;
};

}  // namespace kabbit::form
