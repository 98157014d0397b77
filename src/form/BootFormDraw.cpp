/*
 * Paints the boot screen from the step and frame counters that Update keeps. The notice is drawn
 * alone; the other steps share a tall sky, a landscape in layers and petals, all placed by one
 * camera height. DrawScenery sets that height in camY_, and the petals and the near layers then
 * follow it. The title adds the logo, the button and the version on top.
 */
#include <algorithm>

#include "ext/util/Lib.h"
#include "form/BootForm.h"
#include "form/SubForm.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

/// The camera starts this many screens above the landscape.
constexpr int SKY_SCREENS = 4;
/// The near layers arrive a little before the far one.
constexpr int NEAR_PAN_FRAMES = 110;
constexpr int LOGO_FRAMES = 30;
constexpr int BUTTON_FADE_FRAMES = 30;
constexpr int SKY_TOP = Graphics::GetColorOfRGB(155, 246, 255);
constexpr int SKY_BOTTOM = Graphics::GetColorOfRGB(71, 151, 255);

// Layer 0 follows the far camera and the others the near one. With a bottom of 320 and a camera at
// -1280, a layer starts from 1600, far below the view, and rises to 320 as the camera reaches 0.
// Only the width is stretched to the view. A layer without a sprite or image is skipped.
void DrawLandscape(Graphics& g, int width, int bottom, float farCamY, float nearCamY) {
    const Motion& back = R::Load::Back();
    for (int layer = 0; layer < back.LayerCount(); ++layer) {
        const auto sprite = back.GetSprite(0, layer);
        Image* image = sprite ? back.GetImage(*sprite) : nullptr;
        if (!image) continue;
        const float y = bottom - (layer == 0 ? farCamY : nearCamY) + sprite->Y;
        g.DrawScaledImage(*image, sprite->X, y, width, sprite->H, sprite->U, sprite->V, sprite->W, sprite->H);
    }
}

// The discs go from large to small, 120 across for ring 0 and about 51 for ring 9, so each lies on
// top of the wider ones and the glow builds up towards the centre.
void DrawSunGlow(Graphics& g, float x, float y) {
    constexpr int RINGS = 10;
    for (int ring = 0; ring < RINGS; ++ring) {
        const float size = 120 / (1 + 0.15f * ring);
        g.SetColor(255, 248, 208, Graph::Easing(32, 128, RINGS - 1, ring, 0));
        g.FillArc(x - size / 2, y - size / 2, size, size, 0, 360);
    }
}

/// The lens flare: discs that trail away from the sun, and swell and fade as `r` goes from 0 to 1.
void DrawSun(Graphics& g, float x, float y, float r) {
    // The caller lets r run up to 4, so the clamp is needed: from 1 on, fade stays at 100 and the
    // alpha is 0. The flare is therefore gone well before the pan ends.
    const int fade = std::min(ToInt(r * 100), 100);
    g.SetColor(255, Graph::Easing(248, 255, 100, fade, 0), Graph::Easing(208, 255, 100, fade, 0),
               (100 - fade) * 48 / 100);
    for (int i = 0; i < 5; ++i) {
        // The cube spreads the discs: the bases are 40, 41, 48, 67 and 104, and each has doubled
        // when fade is 100. Half the size is added to the corner, which pushes larger discs
        // further from the sun.
        const int base = i * i * i + 40;
        const int size = base + fade * base / 100;
        g.FillArc(x + size / 2, y + size / 2, size, size, 0, 360);
    }
}

void DrawLoadingBar(Graphics& g, float ratio, float x, float y, float w, float h, int anchor) {
    Lib::AnchorPosF(x, y, w, h, anchor);
    g.SetColor(255, 255, 255);
    g.FillRect(x, y, w, h);
    g.SetColor(0, 0, 0);
    g.FillRect(x + 1, y + 1, w - 2, h - 2);
    g.SetColor(0, 255, 0);
    g.FillRect(x + 1, y + 1, ratio * w - 2, h - 2);
}

}  // namespace

void BootForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (processStep_ == Step::Notice) {
        DrawNotice(g);
        return;
    }
    SubForm::AddSelectArea(g);
    // Comes before the petals, because it updates the camY_ with which they are spawned and drawn.
    DrawScenery(g);
    SpawnPetals();
    petalManager_->Draw(g, 0, camY_);
    if (processStep_ == Step::Title) DrawTitle(g);
    if (IsLoading()) {
        // The cast keeps the division from being done in integers, which would give 0 until the
        // very end.
        const float ratio = static_cast<float>(loadCount_) / loadMax_;
        DrawLoadingBar(g, ratio, view_->GameWidth, view_->GameHeight - 15, 60, 10, ANCHOR_RIGHT | ANCHOR_BOTTOM);
    }
}

void BootForm::DrawNotice(Graphics& g) const {
    // The translations are not loaded yet. The lines above the thanks are blank.
    std::string_view thanks = "Thank you for playing!";
    if (Jp()) thanks = "プレーして頂きありがとうございます";
    if (ZhTW()) thanks = "謝謝你來玩！";
    const int line = Jp() ? 4 : 5;
    g.SetColor(255, 255, 255);
    Lib::DrawString(g, 9, thanks, view_->GameWidth / 2, view_->GameHeight / 2 - 40 + 14 * line, ANCHOR_CENTER);

    // The dots are cut by bytes, so each cut has to fall on a whole character. In frame 12, 12 / 5
    // % 4 is 2, which shows two dots. The position uses the width of all three, so the dots do not
    // shift as they appear.
    constexpr std::string_view DOTS = "・・・";
    constexpr std::size_t DOT_BYTES = DOTS.size() / 3;
    g.DrawString(DOTS.substr(0, adFrame_ / 5 % 4 * DOT_BYTES), view_->GameWidth - g.StringWidth(DOTS) - 4,
                 view_->GameHeight - 4, ANCHOR_BOTTOM);
}

void BootForm::DrawScenery(Graphics& g) {
    const int width = view_->GameWidth;
    const int height = view_->GameHeight;
    const float depth = SKY_SCREENS * height;
    // In Title, frame_ has restarted for the logo, so the finished pan is given as a constant.
    // While waiting the camera stays at the top.
    int panned = 0;
    if (processStep_ == Step::Pan) panned = frame_;
    if (processStep_ == Step::Title) panned = PAN_FRAMES;
    camY_ = Graph::Easing(-depth, 0, NEAR_PAN_FRAMES, panned, 100);

    // The sky is five screens tall. Its top is at 0 when the pan starts and four screens above the
    // view when it ends, and the sun hangs from the same point.
    const float skyTop = -depth - camY_;
    Lib::FillVerticalRect(g, 0, skyTop, width, height + depth, SKY_TOP, SKY_BOTTOM);
    DrawLandscape(g, width, height, Graph::Easing(-depth, 0, PAN_FRAMES, panned, 100), camY_);
    if (processStep_ == Step::Title) return;
    DrawSunGlow(g, 0, skyTop);
    DrawSun(g, 24, 24 + skyTop, Graph::Easing(0.0f, 4, NEAR_PAN_FRAMES, panned, 100));
}

void BootForm::SpawnPetals() {
    const int interval = processStep_ == Step::Pan ? 10 : 20;
    // The first call ignores the interval. Later ones need both an update since the last spawn and
    // a matching loopCounter_.
    if (!addPetal_ || (!petalFirst_ && loopCounter_ % interval != 0)) return;
    addPetal_ = false;

    const auto burst = [this] {
        const int top = ToInt(camY_);
        petalManager_->Add(Lib::GetRand(2, 4), view_->GameWidth, top, top + view_->GameHeight / 2);
    };
    if (!std::exchange(petalFirst_, false)) return burst();

    // The first view is already full of petals.
    for (int i = 0; i < 5; ++i) {
        // Each burst is aged by 30 updates before the next, so the oldest petals have had 150 and
        // the newest 30, and they are spread over the view.
        burst();
        for (int step = 0; step < 30; ++step) petalManager_->Update();
    }
}

void BootForm::DrawTitle(Graphics& g) {
    const int width = view_->GameWidth;
    const int height = view_->GameHeight;
    Lib::DrawMotion(g, R::Load::Logo(), width / 2, Graph::Easing(-40, 20, LOGO_FRAMES, frame_, 100), 0,
                    Motion::ALL_LAYERS, ANCHOR_CENTER);
    // The button is drawn from frame 31 on and its fade ends at frame 60. The pushed alpha must be
    // popped again, or it would also apply to the version text.
    if (frame_ > LOGO_FRAMES) {
        g.PushAlpha(Graph::Easing(0, 255, BUTTON_FADE_FRAMES, frame_ - LOGO_FRAMES, 0));
        button_->Draw(g, width / 2, height - 40, UIButton::Click().Margin(5, 5, 10, 5), 0,
                      ANCHOR_CENTER | ANCHOR_BOTTOM);
        g.PopAlpha();
    }

    // The last two digits are the minor part, padded with a zero: 203 becomes ver2.03.
    const std::string version = "ver" + std::to_string(AppData::APPLI_VERSION / 100) + "." +
                                Lib::FormatString(AppData::APPLI_VERSION % 100, 2, '0');
    g.SetColor(255, 255, 255);
    Lib::DrawShadowString(g, 12, version, width - 8, height - 8, ANCHOR_RIGHT | ANCHOR_BOTTOM,
                          Graphics::GetColorOfRGB(0, 0, 0));
}

}  // namespace kabbit::form
