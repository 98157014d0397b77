#pragma once

#include <memory>
#include <vector>

#include "Fwd.h"

namespace kabbit::form {

class AurenSkill;
class TalkObj;

/// One prayer: Yurane's line, the roulette of gods, and the chosen god's appearance. The battle waits meanwhile.
class AurenEffect {
public:
    AurenEffect();
    ~AurenEffect();

    /// False on the frame in which the god's effect has been applied.
    bool Update();
    void Draw(Graphics& g);

    Auren& SelectAuren() const;

private:
    enum class Phase { Start, FlyIn, Talk, Roulette, Blink, Rise, Skill };

    struct Icon {
        int id_;
        int row_;
        int column_;
        int wait_;
        int frame_ = 0;
    };

    void NextPhase(Phase phase);
    void UpdateFlyIn();
    void UpdateRoulette();
    int OthersAlpha() const;
    void DrawIcons(Graphics& g, float top) const;
    void DrawRisingIcon(Graphics& g, float x, float y) const;
    void DrawExplain(Graphics& g, float x, int anchor) const;

    std::unique_ptr<TalkObj> talk_;
    std::vector<Icon> iconList_;
    std::unique_ptr<AurenSkill> skill_;
    int select_ = 0;
    int random_ = 0;  ///< The roulette's counter; each change is a new draw.
    Phase processStep_ = Phase::Start;
    int frame_ = 0;
    int loopCounter_ = 0;
};

}  // namespace kabbit::form
