#pragma once

#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "Fwd.h"
#include "form/MyFormBase.h"
#include "form/battle/DragItem.h"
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

    /// The food box of the command row; none before Init.
    std::optional<Rect> GetFoodPos() const;
    /// The background's tint once `ratio` percent of the day have passed.
    static int GetTimeColor(int ratio);

    int state_ = STATE_START;
    std::unique_ptr<Tutorial> tutorial_;  ///< Set while the first battle is being taught.
    bool isBossBattle_ = false;
    bool stopBgm_ = true;  ///< Cleared to keep the music playing through the next InitGame.
    float aurenButtonX_ = 0;
    float aurenButtonY_ = 0;

private:
    static constexpr int NO_DEAD_LINE = INT_MAX;

    float shakePow_ = 0;
    int shakeFrame_ = 0;
    int isDeadLineLv_ = NO_DEAD_LINE;  ///< The leftmost danger column with an enemy in it.
};

}  // namespace kabbit::form
