/*
 * Takes a text through sliding in, resting and being done. step_ holds the stage and frame_ the
 * time within it; DrawCharacters reads the characters' own counters to place them.
 */
#include "form/parts/BonusFont.h"

#include "ext/util/LibString.h"
#include "library/graph/Graph.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

/// The frames that a character takes to slide in.
constexpr int STEP_0_MAX = 10;
constexpr int REST_FRAMES = 20;

}  // namespace

bool BonusFont::Update() {
    // A text not yet initialised counts as still playing, so that whoever waits for it does not
    // move on too early.
    if (!IsInit()) return true;
    switch (step_) {
    case STEP_SLIDE:
        // frame_ is 0 just once in this step, so the sound plays a single time.
        if (frame_++ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_BONUS2);
        if (FontUpdate(STEP_0_MAX)) {
            frame_ = 0;
            step_ = STEP_REST;
        }
        return true;
    case STEP_REST:
        if (++frame_ > REST_FRAMES) step_ = STEP_DONE;
        return true;
    default: return false;
    }
}

void BonusFont::DrawCharacters(Graphics& g, int size, float x, float y, const RectF& clip) const {
    Lib::PushClip(g, clip);
    for (const Obj& character : list_) {
        if (character.wait_ > 0) continue;
        // The offset shrinks to 0, which leaves the character at its own x_.
        const float behind = Graph::Easing(clip.W, 0, STEP_0_MAX, character.frame_, Graph::EASE_OUT);
        Lib::DrawString(g, size, character.text_, x + character.x_ - behind, y);
    }
    Lib::PopClip(g);
}

}  // namespace kabbit::form
