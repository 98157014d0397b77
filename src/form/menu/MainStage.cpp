/*
 * Draws and animates one home panel, chosen by a type that is fixed at construction. `Update`
 * moves the visitor or the trainee, if the panel has one, while all other motion is derived from
 * the frame number given to `Draw`. Each scene paints its background picture first and the figures
 * over it, and the caller's own drawing goes on top of everything. The boosts and their remaining
 * time are read from the current user at each draw.
 */
#include "form/menu/MainStage.h"

#include "ext/game/Balloon.h"
#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "form/parts/Current.h"
#include "game/UnitBase.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

// Both this table and `Color` are indexed by the panel's type, so their order has to follow the
// `TYPE_` constants. A type outside 0 to 2 makes `at` throw.
constexpr std::array<std::string_view, 3> TYPE_LIST{"神社", "アルバイト", "トレーニング"};
constexpr std::array Color{Graphics::GetColorOfRGB(255, 0, 0, 96), Graphics::GetColorOfRGB(0, 255, 0, 96),
                           Graphics::GetColorOfRGB(0, 0, 255, 96)};

/// The scenery stands on this line; the title goes below it.
constexpr int GROUND_Y = MainStage::Height - 25;
constexpr int BOOST_BALLOON_WIDTH = 40;
constexpr int BOOST_BOB_FRAMES = 30;

// Wraps the frame, so a counter that keeps growing replays the motion without end. The motion
// needs at least one frame, because its length is the divisor.
void DrawLooped(Graphics& g, const Motion& motion, float x, float y, int frame) {
    motion.Draw(g, x, y, frame % motion.Length());
}

// Returns the area that the picture covers, which `DrawWorkShop` uses to place the guest.
RectF DrawScenery(Graphics& g, const Motion& picture) {
    return Lib::DrawMotion(g, picture, MainStage::Width / 2, GROUND_Y, 0, Motion::ALL_LAYERS,
                           ANCHOR_CENTER | ANCHOR_BOTTOM);
}

/// Pibbo, with the boost's remaining time and its strength over his head.
void DrawBoost(Graphics& g, const Boost& boost, float x, float y, int frame) {
    if (!boost.IsActive()) return;
    // Dividing by 3 holds each picture for three frames.
    DrawLooped(g, R::Yurane::Pibbo(), x, y, frame / 3);

    // The balloon hops by 1 every 30 frames: the offset is 20 in frames 0 to 29, 21 in 30 to 59,
    // then 20 again. The speed mark below uses the same height and so moves along.
    const float balloonY = y - 20 - frame / BOOST_BOB_FRAMES % 2;
    Balloon::Draw(g, x, balloonY, BOOST_BALLOON_WIDTH,
                  [&](float w, float h) { Lib::DrawTime(g, boost.activeTime_, w / 2, h / 2, CENTRED); });
    const Motion& digits = R::Com::NumYellow();
    Lib::LinkDraw()
        .AddMotion(R::Com::Speed(), 0, -2, 0, Motion::ALL_LAYERS, 0, 0.5f)
        .AddMotion(digits, 0, 0, Lib::GLYPH_TIMES)
        .AddNum(digits, boost.Value())
        .Draw(g, x - BOOST_BALLOON_WIDTH / 2, balloonY - 17, digits.GetBoundingRect(0).H, ANCHOR_BOTTOM, 1);
}

void DrawShrine(Graphics& g, int frame) {
    DrawScenery(g, R::Window::Shrine());
    DrawLooped(g, R::Yurane::Cleaning(), 123, 74, frame);
    DrawBoost(g, User().shrineBoost_, 60, 65, frame);
    DrawLooped(g, R::Yurane::Cat(), 68, 78, frame / 3);
}

}  // namespace

MainStage::MainStage(int type) : type_(type) {
    // `DrawTraining` and `DrawWorkShop` dereference these objects without a test. That holds
    // because `type_` is const and picks both the object made here and the method called in
    // `Draw`.
    if (type == TYPE_TRAINING) training_.emplace();
    if (type == TYPE_WORK_SHOP) workGuest_.emplace();
}

std::string MainStage::Name() const {
    return Lib::LT(TYPE_LIST.at(type_));
}

void MainStage::Update() {
    if (training_) training_->Update();
    if (workGuest_) workGuest_->Update();
}

RectF MainStage::Draw(Graphics& g, float x, float y, int frame, Lib::FuncBox box) const {
    return Lib::DrawBox(g, x, y, Width, Height, [&](float w, float h) {
        g.SetColor(Color.at(type_));
        g.FillRect(0, 0, w, h);
        switch (type_) {
        case TYPE_SHRINE: DrawShrine(g, frame); break;
        case TYPE_WORK_SHOP: DrawWorkShop(g, frame); break;
        case TYPE_TRAINING: DrawTraining(g, frame); break;
        }
        // Runs last to lie over the scene, and may be left empty.
        if (box) box(w, h);
    });
}

void MainStage::DrawWorkShop(Graphics& g, int frame) const {
    const RectF stall = DrawScenery(g, R::Window::Taiyaki());
    DrawBoost(g, User().taiyakiBoost_, 54, 59, frame);

    const Motion& yurane = R::Yurane::Work();
    // The same pose serves for drawing and for reading the mark, so the balloon can't fall out of
    // step with her.
    const int pose = frame / 2 % yurane.Length();
    yurane.Draw(g, 134, 66, pose);
    // Her second layer marks the frames in which she bows, and the balloon dips with her.
    const std::optional<Sprite> mark = yurane.GetSprite(pose, 1);
    // A pose with no sprite in that layer counts as upright. Bowing puts the balloon at 47 instead
    // of 46, one lower.
    const bool bowing = mark && mark->TexId == UnitBase::HIT_MARKER;
    Balloon::Draw(g, "いらっしゃいませ～", 134, bowing ? 47 : 46);
    // The guest is placed from the stall picture's corner, so he follows if the picture's size
    // changes.
    workGuest_->Draw(g, stall.X, stall.Y);
}

void MainStage::DrawTraining(Graphics& g, int frame) const {
    DrawScenery(g, R::Window::Training());
    training_->Draw(g, Width, Height);
    DrawBoost(g, User().trainingBoost_, 28, 79, frame);
}

}  // namespace kabbit::form
