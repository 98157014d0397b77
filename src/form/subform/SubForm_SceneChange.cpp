#include "form/SubForm.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int SCENE_CHANGE_MAX = 16;
constexpr int STRIPE_SIZE = 20;
/// The stripes lean, so they start well left of the screen and end right of it.
constexpr int FIRST_STRIPE_X = -200;
constexpr int STRIPE_OVERHANG = 200;

/// Stripes close over one screen and slide away from the next.
class SceneChangeScreen : public SubForm {
public:
    SceneChangeScreen(std::shared_ptr<MyFormBase> now, std::shared_ptr<MyFormBase> next)
        : SubForm(TYPE_SCENE_CHANGE), now_(std::move(now)), next_(std::move(next)) {
        SetProcess(nullptr, &SceneChangeScreen::ProSceneChange, &SceneChangeScreen::DrawSceneChange);
    }

private:
    void ProSceneChange() {
        if (opening_) {
            // Only the top screen updates by itself.
            next_->Update();
            if (++frame_ > SCENE_CHANGE_MAX) Pop();
            return;
        }
        if (frame_ == 0) apdat_->PlaySe(R::Sound::SND_SE_SCENE_CHANGE);
        if (++frame_ > SCENE_CHANGE_MAX) SwapScreens();
    }

    void SwapScreens() {
        opening_ = true;
        frame_ = 0;
        if (now_) now_->Pop();
        next_->baseState_ = BaseState::Update;
        next_->Init();
        // Stays set, which is what keeps the main menu visible behind its children.
        if (auto* screen = dynamic_cast<SubForm*>(next_.get())) screen->forceDraw_ = true;
        PushBack(next_);
    }

    void DrawSceneChange(Graphics& g) {
        const int height = view_->GameHeight;
        const int full = height + 4 * STRIPE_SIZE;
        const int eased = Graph::Easing(0, full, SCENE_CHANGE_MAX, frame_, Graph::EASE_OUT);
        const int length = opening_ ? full : eased;
        const int slide = opening_ ? eased : 0;

        bool rising = true;
        for (int x = FIRST_STRIPE_X; x < view_->GameWidth + STRIPE_OVERHANG; x += 2 * STRIPE_SIZE, rising = !rising) {
            if (rising) {
                g.SetColor(255, 200, 200);
                FillRhombus(g, x + slide, height + 2 * STRIPE_SIZE - slide, STRIPE_SIZE, -length);
            } else {
                g.SetColor(255, 128, 128);
                FillRhombus(g, x - slide, -STRIPE_SIZE + slide, STRIPE_SIZE, length);
            }
        }
    }

    std::shared_ptr<MyFormBase> now_;
    std::shared_ptr<MyFormBase> next_;
    bool opening_ = false;
    int frame_ = 0;
};

}  // namespace

SubForm::Ptr SubForm::CreateSceneChange(std::shared_ptr<MyFormBase> now, std::shared_ptr<MyFormBase> next) {
    return std::make_shared<SceneChangeScreen>(std::move(now), std::move(next));
}

}  // namespace kabbit::form
