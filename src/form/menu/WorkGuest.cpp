/*
 * Keeps a list of passers-by, each with its own delay, height, speed and opacity. Update adds a
 * group when the countdown runs out, and removes guests once they have faded.
 */
#include "form/menu/WorkGuest.h"

#include "ext/util/LibRandom.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {

WorkGuest::Obj::Obj() : wait_(Lib::GetRand(10, 30)) {
    const bool rightward = Lib::RandomChoice(50);
    x_ = rightward ? 0 : BOX_X + BOX_W;
    y_ = BOX_Y + Lib::GetRand(BOX_H / 2, BOX_H - 4);
    // Tenths of a unit per update, signed to lead away from the starting end: 5 gives 0.5 or -0.5.
    vx_ = Lib::GetRand(5, 10) / (rightward ? 10.0f : -10.0f);
    alphaMax_ = Lib::GetRand(128, 196);
}

bool WorkGuest::Obj::Update() {
    if (--wait_ > 0) return true;
    x_ += vx_;
    const bool leaving = vx_ < 0 ? x_ < BOX_X : x_ > BOX_X + BOX_W;
    // Integer halving does reach 0: 150, 75, 37, 18, 9, 4, 2, 1, 0. Doubling needs a start above
    // 0, hence the initial 2.
    alpha_ = std::min(leaving ? alpha_ / 2 : alpha_ * 2, alphaMax_);
    return alpha_ > 0;
}

void WorkGuest::Obj::Draw(Graphics& g, float x, float y) const {
    if (wait_ > 0) return;
    g.PushAlpha(alpha_);
    R::Yurane::Guest().Draw(g, x + x_, y + y_);
    g.PopAlpha();
}

void WorkGuest::Update() {
    if (--wait_ < 0) {
        wait_ = Lib::GetRand(60, 120);
        list_.resize(list_.size() + Lib::GetRand(4, 8));
    }
    // Runs backwards so that erasing does not shift guests still to be updated.
    for (std::size_t i = list_.size(); i-- > 0;) {
        if (!list_[i].Update()) list_.erase(list_.begin() + i);
    }
}

void WorkGuest::Draw(Graphics& g, float x, float y) const {
    for (const Obj& guest : list_) guest.Draw(g, x, y);
}

}  // namespace kabbit::form
