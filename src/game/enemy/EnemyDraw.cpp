// An enemy's looks, and the boss's death sequence.

#include "data/EnemyModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Field.h"
#include "game/FighterBase.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::enemy {
namespace {

constexpr int STOPPED_COLOR = Graphics::GetColorOfRGB(128, 128, 128);
constexpr int GOLD_COLOR = Graphics::GetColorOfRGB(255, 122, 0);
constexpr int MAGIC_BRIGHTEN = 60;
constexpr int SHADOW_ALPHA = 128;
constexpr float BAR_WIDTH = 20;
constexpr float BIG_SCALE = 1.5f;
constexpr int SPEED_UP_ICON = 0;

// The last blast waits 14 * 8 = 112 updates, while the two steps of the sequence take 2 * 61 =
// 122. Raising the count or the interval can push the last blasts past the end.
constexpr int EXPLOSION_COUNT = 15;
constexpr int EXPLOSION_INTERVAL = 8;
constexpr int STEP_REDDEN = 0;
constexpr int STEP_GONE = 2;
constexpr int STEP_FRAME = 60;

}  // namespace

// The shadow and the health bar stay at x and y, while bodyX and bodyY carry the shifts from hits,
// jumps, wind and quakes. Objects and the death sequence draw themselves and return early, so
// tint, warp fade and captives apply only to an ordinary body.
void Enemy::Draw(Graphics& g, float x, float y) {
    float bodyX = x + hitX_;
    float bodyY = y;
    if (jumpFlag_) {
        // Until its jump begins the enemy is not drawn at all, not even its shadow.
        if (jumpWait_ > 0) return;
        bodyY += Lib::BezierF(0, -60, 0, jumpFrame_ * (Lib::BEZIER_STEPS / JUMP_FRAME));
    } else if (field_.ScreenFrame() % 2 != 0) {
        // Wind shifts the body on odd screen frames and a quake on even ones, so it swings between
        // two places and seems to shake.
        bodyX += isWind_;
    } else {
        bodyY -= isQuake_;
    }

    if (!IsDead() && !AsTerrain()) {
        g.PushAlpha(SHADOW_ALPHA);
        Lib::DrawMotion(g, R::Com::Shadow(), x, y, 0, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_BOTTOM,
                        isBoss_ ? 2 : 1);
        g.PopAlpha();
    }
    if (objInfo_) {
        DrawObject(g, bodyX, bodyY);
        if (!IsDead()) DrawHPBar(g, x, y + 2, ANCHOR_CENTER, BAR_WIDTH);
        return;
    }
    if (deadExplosion_) {
        deadExplosion_->Draw(g, *this, bodyX, bodyY);
        return;
    }

    DrawCaptives(g);
    const std::optional<int> tint = Tint();
    const bool warping = state_ == STATE_WARP_IN || state_ == STATE_WARP_OUT;
    // Colour and alpha are stacks, so whatever is pushed here has to be popped again in reverse
    // order and under the same condition.
    if (tint) g.PushBlendColor(*tint);
    if (warping) g.PushAlpha(WarpAlpha());
    DrawBody(g, bodyX, bodyY);
    if (warping) g.PopAlpha();
    if (tint) g.PopBlendColor();

    if (IsDead()) return;
    if (highSpeed_ > 0) {
        Lib::DrawMotion(g, R::Com::EffectIcon(), x + Chip::Width / 2.0f, y - Chip::Height, SPEED_UP_ICON,
                        Motion::ALL_LAYERS, ANCHOR_RIGHT);
    }
    DrawHPBar(g, x, y, ANCHOR_CENTER, BAR_WIDTH);
}

// The first match wins: enemy magic on the cell, then gold, then stopped time, then the enemy's
// state. Only the magic blends with gold; no value means no tint.
std::optional<int> Enemy::Tint() const {
    const Chip* chip = field_.GetChip(x_, y_);
    if (const MagicData* magic = chip ? chip->fieldMagic() : nullptr; magic && !magic->IsPlayer()) {
        const auto glow = Lib::GetColorSplitARGB(magic->color_);
        const auto gold = Lib::GetColorSplitARGB(GOLD_COLOR);
        const auto channel = [&](int i) {
            // Entry 0 of the split colour is the alpha, which is why the caller asks for entries 1
            // to 3. A red of 100 becomes 160, and on a golden enemy (160 + 255) / 2 = 207.
            const int value = glow[i] + MAGIC_BRIGHTEN;
            return isGold_ ? (value + gold[i]) / 2 : value;
        };
        return Graphics::GetColorOfRGB(channel(1), channel(2), channel(3));
    }
    if (isGold_) return GOLD_COLOR;
    if (field_.Player().auren_.stopTime_ > 0) return STOPPED_COLOR;
    // A colour of 0 means that the state has none.
    if (const int color = GetStateColor(); color != 0) return color;
    return std::nullopt;
}

// The order of the checks matters, as an enemy may meet several: the large boss comes before the
// mini boss and showBig_, and the general boss scale applies last.
float Enemy::BodyScale() const {
    if (modelId_ == LARGE_BOSS_ID) return 2;
    if (IsMiniBoss() || showBig_) return BIG_SCALE;
    return isBoss_ ? BOSS_SCALE : 1;
}

// Of use only in the two warp states, since any other state would get the fade-out value. Draw
// checks this first.
int Enemy::WarpAlpha() const {
    return state_ == STATE_WARP_IN ? Graph::Easing(0, 255, FADE_MAX, warpFrame_, 0)
                                   : Graph::Easing(255, 0, FADE_MAX, warpFrame_, 0);
}

void Enemy::DrawObject(Graphics& g, float x, float y) const {
    const std::optional<int> tint = AsTerrain() ? Tint() : std::nullopt;
    if (tint) g.PushBlendColor(*tint);
    objInfo_->Draw(g, x, y);
    if (tint) g.PopBlendColor();
}

void Enemy::DrawBody(Graphics& g, float x, float y) const {
    EnemyModel::Draw(g, Model(), BodyMotion(), x, y, frame_, BodyScale());
}

void Enemy::DrawCaptives(Graphics& g) const {
    for (const auto& [unit, frame] : capture_) {
        // The captive slides sideways to the enemy at its own height and shrinks to a quarter of
        // its size.
        unit->Draw(g, Graph::Easing(unit->DrawX(), x_, CAPTURE_FRAME, frame, 0), unit->DrawY(),
                   Graph::Easing(1.0f, 0.25f, CAPTURE_FRAME, frame, 0));
    }
}

Enemy::DeadExplosion::DeadExplosion() {
    for (int i = 0; i < EXPLOSION_COUNT; ++i) {
        effects_.push_back({.wait_ = i * EXPLOSION_INTERVAL,
                            .frame_ = 0,
                            .x_ = Lib::GetRand(-2 * Chip::Width, 2 * Chip::Width),
                            .y_ = Lib::GetRand(-3 * Chip::Height, 0)});
    }
}

bool Enemy::DeadExplosion::Update() {
    for (Effect& blast : effects_) {
        // The frame only advances once the wait is over, because the right side is not evaluated
        // before that. It is 0 just once, so each blast sounds once.
        if (--blast.wait_ <= 0 && blast.frame_++ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_EXPLOSION12);
    }
    const int length = R::Effect::ExplosionBig().Length();
    // The loop above has already advanced the frames, so a finished blast is removed before it
    // could be drawn with a frame past its end.
    std::erase_if(effects_, [length](const Effect& blast) { return blast.frame_ >= length; });

    if (step_ < STEP_GONE && ++frame_ > STEP_FRAME) {
        frame_ = 0;
        ++step_;
    }
    // False tells the caller that the body is gone and the sequence is over.
    return step_ < STEP_GONE;
}

void Enemy::DeadExplosion::Draw(Graphics& g, const Enemy& boss, float x, float y) const {
    if (step_ == STEP_GONE) return;
    constexpr int GLOW = 96;
    constexpr int TREMBLE = 4;
    const bool reddening = step_ == STEP_REDDEN;
    // Green and blue sink from 255 to GLOW while red stays full. In the next step the colour is
    // kept and the alpha fades instead.
    const int pale = reddening ? Graph::Easing(255, GLOW, STEP_FRAME, frame_, 0) : GLOW;
    g.PushBlendColor(255, pale, pale);
    g.PushAlpha(reddening ? 255 : Graph::Easing(255, 0, STEP_FRAME, frame_, 0));
    // The body changes place every four frames: frames 0 to 3 at x, frames 4 to 7 four pixels to
    // the right.
    boss.DrawBody(g, frame_ / TREMBLE % 2 != 0 ? x + TREMBLE : x, y);
    g.PopAlpha();
    g.PopBlendColor();

    for (const Effect& blast : effects_) {
        if (blast.wait_ > 0) continue;
        Lib::DrawMotion(g, R::Effect::ExplosionBig(), x + blast.x_, y + blast.y_, blast.frame_, Motion::ALL_LAYERS,
                        ANCHOR_CENTER | ANCHOR_MIDDLE);
    }
}

}  // namespace kabbit::game::enemy
