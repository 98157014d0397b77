/*
 * Simulates petals blown by one shared wind. `Add` queues petals with staggered delays, `Update`
 * samples the wind once and applies that sample to the petals whose delay has run out, and `Draw`
 * skips those still waiting. Petals that pass x = 0 are dropped.
 */
#include "form/PetalManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int SPAWN_INTERVAL = 10;
constexpr float MAX_TILT = 80;

int GustLength() {
    return Lib::GetRand(60, 240);
}

// `PetalManager::Update` takes 90 off, so 210 to 270 becomes 120 to 180 degrees: the cosine is
// negative and the sine is not, hence x falls and y does not.
int GustDirection() {
    return 180 + Lib::GetRand(30, 90);
}

float GustPower() {
    return Lib::GetRand(300, 600) / 100.0f;
}

}  // namespace

PetalManager::Wind::Wind()
    : waitMax_(GustLength()),
      wait_(waitMax_),
      dir_(GustDirection()),
      nextDir_(GustDirection()),
      pow_(GustPower()),
      nextPow_(GustPower()) {}

PetalManager::Wind::Gust PetalManager::Wind::Update() {
    if (--wait_ < 0) {
        wait_ = waitMax_ = GustLength();
        // The old target becomes the new start, so strength and direction do not jump between
        // gusts.
        pow_ = std::exchange(nextPow_, GustPower());
        dir_ = std::exchange(nextDir_, GustDirection());
    }
    const int elapsed = waitMax_ - wait_;
    return {Graph::Easing(pow_, nextPow_, waitMax_, elapsed, 0), Graph::Easing(dir_, nextDir_, waitMax_, elapsed, 0)};
}

void PetalManager::Add(int num, int w, int minH, int maxH) {
    for (int i = 0; i < num; ++i) {
        Petal& petal = list_.emplace_back();
        petal.x_ = w;
        petal.y_ = Lib::GetRand(minH, maxH);
        // Petal 3 waits 20 to 40 updates. The first may get a delay below zero and sets off at
        // once.
        petal.wait_ = SPAWN_INTERVAL * i + Lib::GetRand(-SPAWN_INTERVAL, SPAWN_INTERVAL);
        petal.scale_ = Lib::GetRand(25, 75) / 100.0f;
        petal.dir_ = Lib::GetRand(30, 90);
    }
}

void PetalManager::Update() {
    const auto [pow, dir] = wind_.Update();
    const float vx = pow * Lib::Cos(dir - 90);
    const float vy = pow * Lib::Sin(dir - 90);
    for (Petal& petal : list_) {
        if (--petal.wait_ > 0) continue;
        // Smaller petals fly faster: scale 0.25 gives 1.75, scale 0.75 gives 1.25.
        const float lightness = 2 - petal.scale_;
        petal.x_ += vx * lightness * std::abs(Lib::Sin(petal.dir_));
        petal.y_ += vy * lightness * std::abs(Lib::Cos(petal.dir_));
        // Below 90 degrees the cosine stays positive, so a capped petal can still sink.
        petal.dir_ = std::min(petal.dir_ + vy * Lib::Cos(petal.dir_), MAX_TILT);
    }
    std::erase_if(list_, [](const Petal& petal) { return petal.x_ < 0; });
}

void PetalManager::Draw(Graphics& g, float ofsX, float ofsY) const {
    for (const Petal& petal : list_) {
        if (petal.wait_ > 0) continue;
        g.SetRotate(petal.dir_, 0, 0);
        Lib::DrawMotion(g, R::Load::Petal(), petal.x_ - ofsX, petal.y_ - ofsY, 0, Motion::ALL_LAYERS,
                        ANCHOR_CENTER | ANCHOR_MIDDLE, petal.scale_);
    }
    // The rotation stays set in `g`, so later drawing would be tilted without this.
    g.SetRotate(0, 0, 0);
}

}  // namespace kabbit::form
