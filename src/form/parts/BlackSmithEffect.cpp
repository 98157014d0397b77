/*
 * Plays the feeding of a piece of equipment and applies it at the same time. Update goes through
 * its stages in order: the window opens, the bonus text plays if there is one, and then the
 * materials fall in turn. Land hands over the experience and turns the falling piece into a
 * rising, fading result, which is removed when its time is up. The effect is done when no material
 * is left.
 */
#include "form/parts/BlackSmithEffect.h"

#include "data/EquipData.h"
#include "ext/util/LinkDraw.h"
#include "form/MyFormBase.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/Equip.h"
#include "library/graph/Graph.h"
#include "library/util/NumberText.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int OPEN_FRAMES = 12;
constexpr int FEED_INTERVAL = 8;
constexpr int FALL_FRAMES = 20;
constexpr int RESULT_FRAMES = 30;
constexpr float JOLT = 4;

// Heights above the window's bottom.
constexpr int LEVEL_LINE = 10;
constexpr int TARGET_FOOT = 20;
constexpr int LANDING = 33;
constexpr int RESULT_TOP = 60;

}  // namespace

void EnhanceFont::Draw(Graphics& g, float x, float y, const RectF& clip, int anchor) {
    const int size = MyFormBase::En() ? 10 : 12;
    if (!InitTextLength(g, size)) return;

    // Moves x and y from the anchor point to the top left corner, which DrawCharacters starts
    // from.
    Lib::AnchorPosF(x, y, allW_, size, anchor);
    g.SetColor(color_);
    DrawCharacters(g, size, x, y, clip);
}

BlackSmithEffect::BlackSmithEffect(std::shared_ptr<Equip> target, const EquipList& materials, float bonusMul,
                                   std::optional<EnhanceFont> bonusText)
    : target_(std::move(target)), bonusMul_(bonusMul), enhanceFont_(std::move(bonusText)) {
    // The waits are 0, 8, 16 and so on. Without materials the effect counts as done from the
    // start.
    for (int i = 0; i < std::ssize(materials); ++i) effects_.push_back({materials[i], FEED_INTERVAL * i});
}

int BlackSmithEffect::Opening(int full, int edging) const {
    return open_ ? full : Graph::Easing(0, full, OPEN_FRAMES, frame_, edging);
}

void BlackSmithEffect::Update() {
    if (!open_) {
        open_ = ++frame_ > OPEN_FRAMES;
        return;
    }
    // While the text plays, the materials' waits do not count down either.
    if (enhanceFont_ && enhanceFont_->Update()) return;

    // The jolt fades as 4, 2, 1, 0.5. Halving comes before the landings so that a new jolt is
    // first drawn at full strength.
    pushY_ /= 2;
    for (Effect& effect : effects_) {
        if (--effect.wait_ > 0) continue;
        // frame_ counts the fall and, after Land has reset it, the result. landed_ keeps the count
        // from triggering a second landing when it passes 20 again.
        if (++effect.frame_ > FALL_FRAMES && !effect.landed_) Land(effect);
    }
    // A falling piece cannot be caught by this, as Land restarts its count at 21.
    std::erase_if(effects_, [](const Effect& effect) { return effect.frame_ > RESULT_FRAMES; });
}

// The target is shared, so its level really changes here. Update has to run until IsDone for every
// material to count.
void BlackSmithEffect::Land(Effect& effect) {
    pushY_ = JOLT;
    effect.exp_ = ToInt(bonusMul_ * effect.equip_->Exp(*target_));
    effect.isLvup_ = target_->lvo_.AddExp(effect.exp_) > 0;
    effect.landed_ = true;
    effect.frame_ = 0;
    AppData::GetInstance().PlaySe(effect.isLvup_ ? R::Sound::SND_SE_EFF11 : R::Sound::SND_SE_PI4);
}

void BlackSmithEffect::Draw(Graphics& g, float w, float h) {
    // Drawn ahead of the check below, so the text is not held back until the window is open.
    if (enhanceFont_) enhanceFont_->Draw(g, w / 2, h / 4, {0, 0, w, h}, CENTRED);
    if (!open_) return;

    target_->Model().Draw(g, w / 2, h - TARGET_FOOT + pushY_, ANCHOR_CENTER | ANCHOR_BOTTOM);
    g.PushClip(0, 0, w, h);
    for (const Effect& effect : effects_) {
        if (effect.wait_ <= 0) DrawEffect(g, effect, w, h);
    }
    g.PopClip();
    DrawLevel(g, w, h);
}

void BlackSmithEffect::DrawEffect(Graphics& g, const Effect& effect, float w, float h) {
    if (!effect.landed_) {
        // The fall ends 33 above the bottom: in a window 120 high, y goes from 0 to 87. The result
        // then rises from that same point.
        const float y = Graph::Easing(0, h - LANDING, FALL_FRAMES, effect.frame_, 0);
        effect.equip_->Model().Draw(g, w / 2, y, ANCHOR_CENTER | ANCHOR_BOTTOM, 0.5f);
        return;
    }
    const float y = Graph::Easing(h - LANDING, h - RESULT_TOP, RESULT_FRAMES, effect.frame_, Graph::EASE_OUT);
    g.PushAlpha(Graph::Easing(255, 0, RESULT_FRAMES, effect.frame_, 0));
    if (effect.isLvup_) {
        g.SetColor(colors::YELLOW);
        Lib::DrawString(g, "LVUP!!", w / 2, y, CENTRED);
    } else {
        Lib::LinkDraw()
            .AddMotion(R::Com::NumWhite(), 0, 0, Lib::GLYPH_PLUS)
            .AddNum(R::Com::NumWhite(), effect.exp_)
            .Draw(g, w / 2, y, 7, CENTRED);
    }
    g.PopAlpha();
}

void BlackSmithEffect::DrawLevel(Graphics& g, float w, float h) const {
    const LvupObject& level = target_->lvo_;
    BigLevel(level.lv_).Draw(g, w / 2 - 4, h - LEVEL_LINE, 10, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    // At the highest level there is no next one to count towards.
    if (level.IsLvMax()) return;
    DrawLabel(g, 11, "Next " + ToText(level.GetNextExp()), w / 2 + 4, h - LEVEL_LINE);
}

}  // namespace kabbit::form
