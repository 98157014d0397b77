/*
 * Shows a group photo in a box over the darkened game screen, with a caption strip and a back
 * button below it. Opening the screen stops the running sounds and starts the photo's own music;
 * the button starts the menu music and pops the screen. Updating only counts frames, and the
 * drawing code derives the fading white flash from that count.
 */
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "game/Colors.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr float SCALE = 1.75f;
constexpr float WIDTH = 110 * SCALE;
constexpr float HEIGHT = 60 * SCALE;
/// Added below the first layer, so that no seam shows under it.
constexpr float OVERLAP = 0.05f;
constexpr int CAPTION_HEIGHT = 13;
constexpr int FLASH_FRAMES = 80;

/// The reward for clearing every stage: a group photo that appears out of its flash.
class PhotoScreen : public SubForm {
public:
    PhotoScreen() : SubForm(TYPE_PHOTO) {
        SetProcess(&PhotoScreen::InitPhoto, &PhotoScreen::ProPhoto, &PhotoScreen::DrawPhoto);
    }

private:
    void InitPhoto() {
        apdat_->StopSoundAll();
        apdat_->PlayBgm(R::Sound::SND_BGM_PHOTO);
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) {
            apdat_->PlayBgm(R::Sound::SND_BGM_MENU);
            Pop();
        });
    }

    void ProPhoto() { ++frame_; }

    void DrawPhoto(Graphics& g) {
        g.SetColor(0, 0, 0, 96);
        g.FillRect(0, 0, view_->GameWidth, view_->GameHeight);

        const int x = view_->GameWidth / 2;
        const RectF photo = Lib::DrawBox(
            g, x, view_->GameHeight / 2 - 8, WIDTH, HEIGHT, [&](float, float) { DrawLayers(g); }, CENTRED);
        // The badges of the menu lie behind the caption, and would run into it.
        g.SetColor(colors::BLACK);
        g.FillRect(photo.X, photo.Bottom(), photo.W, CAPTION_HEIGHT);
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, 9, "みんなずっと一緒", x, photo.Bottom() + 1.5f, ANCHOR_CENTER);
        DrawButtonBelow(g, *button_, photo, 20, UIButton::Click());
    }

    // Later sprites in the list lie over earlier ones. A sprite with a texture is drawn as a
    // picture; one with a negative TexId is filled with white at the flash's strength and left out
    // once that is down to 0.
    void DrawLayers(Graphics& g) const {
        const int flash = Graph::Easing(255, 0, FLASH_FRAMES, frame_, 0);
        float overlap = OVERLAP;
        for (const std::optional<Sprite>& sprite : R::Yurane::Photo().GetSprites(0)) {
            if (!sprite) continue;
            const float x = sprite->X * SCALE;
            const float y = sprite->Y * SCALE;
            const float w = sprite->W * SCALE;
            // std::exchange gives OVERLAP to the first sprite that isn't empty and leaves 0 for
            // the rest: a first height of 60 becomes 60 * 1.75 + 0.05 = 105.05, a later one 105.
            const float h = sprite->H * SCALE + std::exchange(overlap, 0);
            if (sprite->TexId >= 0) {
                g.DrawScaledImage(R::Yurane::Img(sprite->TexId), x, y, w, h, sprite->U, sprite->V, sprite->W,
                                  sprite->H);
            } else if (flash > 0) {
                g.SetColor(colors::WHITE, flash);
                g.FillRect(x, y, w, h);
            }
        }
    }

    ButtonPtr button_;
    int frame_ = 0;
};

}  // namespace

SubForm::Ptr SubForm::CreatePhoto() {
    return std::make_shared<PhotoScreen>();
}

}  // namespace kabbit::form
