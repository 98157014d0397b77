/*
 * Chooses the appearance that fits a god and supplies the timing and drawing helpers that
 * appearances build on. A subclass moves step_ and frame_ in UpdateSkill, and its DrawSkill turns
 * the same two counters into positions, colours and alpha. Drawing changes no state.
 */
#include "form/auren/AurenSkill.h"

#include "data/Auren.h"
#include "ext/util/LibRender.h"
#include "game/Chip.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {

std::unique_ptr<AurenSkill> AurenSkill::Create(const Auren& god) {
    for (const auto create : {CreateGiftSkill, CreateSweepSkill, CreateBlessingSkill}) {
        // The first factory that knows the god's type wins; null means ask the next one.
        if (auto skill = create(god)) return skill;
    }
    return nullptr;
}

// Both members are references, so the god and the player must outlive the skill.
AurenSkill::AurenSkill(const Auren& god) : god_(god), player_(*AppData::GetInstance().player_) {}

void AurenSkill::PlaySe(int id) {
    AppData::GetInstance().PlaySe(id);
}

int AurenSkill::Duration() const {
    return god_.sec_ * Config::FPS;
}

bool AurenSkill::Advance(int length) {
    // A length of 40 reports false for counts 1 to 40 and true on the 41st call, which leaves
    // frame 0 of the next step.
    if (++frame_ <= length) return false;
    frame_ = 0;
    ++step_;
    return true;
}

AurenSkill::Position AurenSkill::Arc(Position from, Position to, float bend, int frame, int length) {
    const int t = frame * (Graph::BEZIER_END / length);
    return Graph::BezierF(from[0], from[1], (from[0] + to[0]) / 2, (from[1] + to[1]) / 2 + bend, to[0], to[1], t);
}

void AurenSkill::Dim(Graphics& g, int alpha) {
    g.SetColor(0, 0, 0, alpha);
    g.FillRect(0, 0, W, H);
}

void AurenSkill::TintedDim(Graphics& g, int color) const {
    constexpr int DARK = Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA);
    constexpr int CLEAR = 0;
    // The tint is full at frame 30, the same moment at which FadeAlpha peaks.
    g.SetColor(frame_ < SWELL_FRAME ? Lib::BlendColor(DARK, color, SWELL_FRAME, frame_)
                                    : Lib::BlendColor(color, CLEAR, SWELL_FRAME, frame_ - SWELL_FRAME));
    g.FillRect(0, 0, W, H);
}

int AurenSkill::FadeAlpha() const {
    return frame_ < SWELL_FRAME ? Graph::Easing(0, 255, SWELL_FRAME, frame_, 0)
                                : Graph::Easing(255, 0, SWELL_FRAME, frame_ - SWELL_FRAME, 0);
}

void AurenSkill::DrawRunner(Graphics& g, float x, float y, int frame) const {
    // The stride changes every four frames and lifts the runner by one pixel on every other
    // stride.
    const int stride = frame / 4;
    const float ground = y + Chip::Height;
    god_.Draw(g, x + Chip::Width / 2.0f, ground - 1 + stride % 2, STANDING, 1, true);
    const Motion& dust = R::Auren::Dash();
    Lib::DrawMotion(g, dust, x + 5, ground, stride % dust.Length(), Motion::ALL_LAYERS, ANCHOR_LEFT, 2);
}

}  // namespace kabbit::form
