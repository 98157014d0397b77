/*
 * Draws two lights that fade out over the same 16 frames: a growing disc and a narrowing column.
 * Both take their opacity from FadeAlpha and their size from an easing over frame_, so Update has
 * little to do but count.
 */
#include "game/effect/Lights.h"

#include "game/Field.h"
#include "game/UnitState.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr int FADE_FRAMES = 16;
constexpr int PILLAR_COLOR = Graphics::GetColorOfRGB(255, 248, 64);

int FadeAlpha(int frame) {
    return Graph::Easing(255, 0, FADE_FRAMES, frame, 0);
}

}  // namespace

CircleEffect::CircleEffect(float x, float y, float w, float h, int color)
    : EffectBase(x, y), color_(color), w_(w), h_(h) {
    // This flag puts the disc in the layer behind the units.
    back_ = true;
}

bool CircleEffect::Update() {
    return ++frame_ <= FADE_FRAMES;
}

void CircleEffect::Draw(Graphics& g) {
    const float w = Graph::Easing(0, w_, FADE_FRAMES, frame_, 100);
    const float h = Graph::Easing(0, h_, FADE_FRAMES, frame_, 100);
    g.SetColor(color_, FadeAlpha(frame_));
    g.FillArc(x_ - w / 2, y_ - h / 2, w, w, 0, 360);
}

bool LigthPillar::Update() {
    if (frame_ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_LASER1);
    return ++frame_ <= FADE_FRAMES;
}

void LigthPillar::Draw(Graphics& g) {
    float w = Graph::Easing(30.0f, 0, FADE_FRAMES, frame_, 0);
    if (w <= 0) return;
    // The colour table is read just for a real status effect; without one the column has its
    // default colour.
    const int color = stateAttack_ != UnitState::TYPE_NONE ? UnitState::TYPE_COLOR.at(stateAttack_) : PILLAR_COLOR;
    for (const float brightness : {1.0f, 1.5f, 2.0f}) {
        g.SetColor(Field::GetColorRatio(color, brightness), FadeAlpha(frame_));
        g.FillRect(x_ - w / 2, 0, w, y_);
        // Each pass is narrower and brighter, which gives a bright core: a width of 30 is followed
        // by 22.5 and 16.875.
        w *= 0.75f;
    }
}

}  // namespace kabbit::game::effect
