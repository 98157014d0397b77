/*
 * Animates a battle title in two moves, in and out, until step_ reaches STEP_DONE. The first Draw
 * measures the text, and Update returns at once until that has happened, so the title runs only if
 * both are called in turn. Update advances step_, frame_ and the characters' own counters; Draw
 * reads them to place a band and then the text over it. The boss title has its own sound, band,
 * colour and way out.
 */
#include "form/FontEffect.h"

#include <algorithm>

#include "cfg/Config.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int STEP_IN = 0;
constexpr int STEP_OUT = 1;
constexpr int STEP_DONE = 2;
constexpr int DAY_OUT_FRAME = 45;
constexpr int BOSS_OUT_FRAME = 60;

constexpr int W = Config::GAME_WIDTH;
constexpr int H = Config::GAME_HEIGHT;
constexpr int FONT_SIZE = 32;
constexpr int BAND_HEIGHT = 50;
constexpr int BAND_TOP = (H - BAND_HEIGHT) / 2;
constexpr int EDGE = 5;

}  // namespace

bool FontEffect::Update() {
    if (!IsInit()) return true;
    if (step_ == STEP_DONE) return false;
    if (step_ == STEP_IN && frame_ == 0) {
        AppData::GetInstance().PlaySe(isBoss_ ? R::Sound::SND_SE_WARNING : R::Sound::SND_SE_TREASURE);
    }
    ++frame_;
    if (!FontUpdate(STEP_0_MAX)) return true;
    // The way out also waits for the band. The 11 characters of "Day 1 Start" have moved after 22
    // updates, but the step ends on update 46, when frame_ passes 45.
    if (step_ == STEP_OUT && frame_ <= (isBoss_ ? BOSS_OUT_FRAME : DAY_OUT_FRAME)) return true;

    int wait = static_cast<int>(list_.size());
    for (Obj& obj : list_) {
        // The last character leaves first again, now one update apart instead of two: three
        // characters wait 3, 2 and 1.
        obj.wait_ = wait--;
        obj.frame_ = 0;
    }
    frame_ = 0;
    return ++step_ != STEP_DONE;
}

void FontEffect::Draw(Graphics& g, float x, float y, int anchor) {
    if (step_ == STEP_DONE) return;
    if (isBoss_) {
        DrawBossBand(g, x, y, anchor);
    } else {
        DrawDayBand(g);
    }
    if (InitTextLength(g, FONT_SIZE)) DrawText(g, x, y, anchor);
}

void FontEffect::DrawDayBand(Graphics& g) const {
    const bool entering = step_ == STEP_IN;
    if (entering) {
        g.SetColor(0, 0, 0, Graph::Easing(255, 0, 40, frame_, 0));
        g.FillRect(0, 0, W, H);
    }
    // The band holds for 5 frames and then takes 40 to leave, which together make DAY_OUT_FRAME.
    const int outFrame = std::max(frame_ - 5, 0);
    const int width = entering ? Graph::Easing(0, W, 20, frame_, 100) : Graph::Easing(W, 0, 40, outFrame, 100);
    const float opacity = entering ? 1 : Graph::Easing(1.0f, 0.0f, 40, outFrame, 100);

    // The band sweeps to the right and its edges to the left.
    g.SetColor(0, 0, 0, static_cast<int>(opacity * 230));
    // Growing from the left side and shrinking towards the right one keeps the band moving the
    // same way in both steps.
    g.FillRect(entering ? 0 : W - width, BAND_TOP, width, BAND_HEIGHT);
    g.SetColor(255, 255, 255, static_cast<int>(opacity * 200));
    for (const int top : {BAND_TOP - EDGE, BAND_TOP + BAND_HEIGHT})
        g.FillRect(entering ? W - width : 0, top, width, EDGE);
}

void FontEffect::DrawBossBand(Graphics& g, float x, float y, int anchor) const {
    constexpr int CLOSE_FRAME = 30;
    constexpr int FILL_DELAY = 10;
    const int alpha = step_ == STEP_IN ? 255 : Graph::Easing(255, 0, BOSS_OUT_FRAME, frame_, 0);
    // On the way out the frame is held at 40, where the stripes have closed and the fill, 10
    // frames behind them, is at its last frame, so only alpha changes.
    const int frame = step_ == STEP_IN ? frame_ : CLOSE_FRAME + FILL_DELAY;
    const int black = Graphics::GetColorOfRGB(0, 0, 0, alpha);
    const auto content = [&](float w, float h) {
        g.PushClip(0, 0, w, h);
        DrawCloseEffect(g, 0, 0, w, h - 20, frame, CLOSE_FRAME, Graphics::GetColorOfRGB(127, 127, 0, alpha), black);
        if (const float fill = Graph::Easing(0.0f, w, CLOSE_FRAME, frame - FILL_DELAY, 100); fill > 0) {
            g.SetColor(black);
            g.FillRect(0, EDGE, fill, BAND_HEIGHT);
        }
        g.PopClip();
    };
    Lib::DrawBox(g, x, y, W, BAND_HEIGHT + 2 * EDGE, content, anchor);
}

void FontEffect::DrawText(Graphics& g, float x, float y, int anchor) const {
    g.PushFont(Lib::GetFont(g, FONT_SIZE));
    Lib::AnchorPosF(x, y, allW_, FONT_SIZE, anchor);
    for (const Obj& obj : list_) {
        int shift = 0;
        int alpha = 255;
        if (step_ == STEP_IN) {
            if (obj.wait_ > 0) continue;
            shift = -Graph::Easing(W, 0, STEP_0_MAX, obj.frame_, 100);
        } else if (isBoss_) {
            // Uses the title's frame_ and not the character's, so the whole text fades together
            // with the band.
            alpha = Graph::Easing(255, 0, BOSS_OUT_FRAME, frame_, 0);
        } else {
            shift = Graph::Easing(0, W, STEP_0_MAX, obj.frame_, 0);
            alpha = Graph::Easing(255, 0, STEP_0_MAX, obj.frame_, 0);
        }
        g.SetColor(255, 255, isBoss_ ? 0 : 255, alpha);
        g.DrawString(obj.text_, x + obj.x_ + shift, y, ANCHOR_LEFT);
    }
    g.PopFont();
}

}  // namespace kabbit::form
