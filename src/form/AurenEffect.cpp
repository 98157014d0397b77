/*
 * Plays a full-screen scene in which a roulette picks one icon from a grid and the matching skill
 * then takes over. Update is a state machine that runs from Start through FlyIn, Talk, Roulette,
 * Blink and Rise to Skill, and Draw renders whatever phase it finds. Both share frame_, which
 * restarts with each phase, and select_, which the roulette keeps changing and later phases only
 * read. Update returns false once the skill has finished, or if there is none.
 */
#include "form/AurenEffect.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "cfg/Config.h"
#include "data/Auren.h"
#include "ext/util/Lib.h"
#include "ext/util/LibString.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/Talk.h"
#include "form/auren/AurenSkill.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int W = Config::GAME_WIDTH;
constexpr int H = Config::GAME_HEIGHT;
// Icons per row, top to bottom: room for 11. The constructor stops filling the grid there, even if
// the list goes on.
constexpr std::array ROW_SIZES = {4, 3, 4};
constexpr int ICON_GAP = 6;
constexpr int TALK_TOP = 20;
constexpr int EXPLAIN_HEIGHT = 32;

// Lengths are counted in calls of Update, not in time.
constexpr int SLIDE_FRAME = 30;
constexpr int FLY_FRAME = 20;
constexpr int PAUSE_FRAME = 20;
constexpr int ROULETTE_FRAME = 89;
constexpr int BLINK_FRAME = 20;
constexpr int CENTRE_FRAME = 40;
constexpr int RISE_FRAME = 20;
constexpr int FADE_FRAME = 10;

constexpr std::array DESPERATE_LINES = {"神様助けて！！", "ピンチ！ピンチ！ピンチ！", "お願い！助けて！！",
                                        "神様ー！！", "ここから逆転するぞ！"};
constexpr std::array CALM_LINES = {"神様おねがーい", "ゆらねのお祈り届いて！", "誰が来てくれるかなー"};
constexpr std::array CHEERFUL_LINES = {"やっちゃえ神様！", "一気に攻めるよー！"};

TalkText ChooseLine() {
    // A DeadLineLv of 0 or more takes priority; chance only decides between the calm and the
    // cheerful lines.
    if (AppData::GetInstance().frmGame_->DeadLineLv() >= 0) return {TALK_YURANE_CRY, {Lib::Random(DESPERATE_LINES)}};
    if (Lib::RandomChoice(50)) return {TALK_YURANE_TALK, {Lib::Random(CALM_LINES)}};
    return {TALK_YURANE_SMILE, {Lib::Random(CHEERFUL_LINES)}};
}

void PlaySe(int id) {
    AppData::GetInstance().PlaySe(id);
}

// Bounds of all frames together, so the grid keeps its spacing whichever frame is shown.
Rect IconBox() {
    return R::Auren::AurenFrame().GetBoundingRect(Motion::ALL_FRAMES);
}

}  // namespace

AurenEffect::AurenEffect() : talk_(std::make_unique<TalkObj>(std::vector{ChooseLine()})) {
    int row = 0;
    int column = 0;
    for (const Auren& god : Xls::AurenList()) {
        // The middle of the grid comes first, the corners last.
        const int distance = std::abs(row - 1) + std::abs(column - ROW_SIZES[row] / 2);
        iconList_.push_back({god.id_, row, column, Lib::Pow(4 * distance) + static_cast<int>(iconList_.size())});
        if (++column < ROW_SIZES[row]) continue;
        column = 0;
        if (++row == std::ssize(ROW_SIZES)) break;
    }
}

AurenEffect::~AurenEffect() = default;

Auren& AurenEffect::SelectAuren() const {
    // The id serves as the subscript into AurenList, here and in DrawIcons, so ids must match
    // positions in that list.
    return Xls::AurenList()[iconList_.at(select_).id_];
}

// Resetting frame_ here lets each phase count from 0; loopCounter_ runs on through all phases.
void AurenEffect::NextPhase(Phase phase) {
    processStep_ = phase;
    frame_ = 0;
}

bool AurenEffect::Update() {
    ++loopCounter_;
    switch (processStep_) {
    case Phase::Start:
        PlaySe(R::Sound::SND_SE_BELL3);
        NextPhase(Phase::FlyIn);
        break;
    case Phase::FlyIn: UpdateFlyIn(); break;
    case Phase::Talk:
        // The pause is counted only after the talk's Update returns false, since || skips the
        // increment until then. The 21st such call moves on.
        if (talk_->Update(true) || ++frame_ <= PAUSE_FRAME) break;
        select_ = Lib::Random(static_cast<int>(iconList_.size()));
        NextPhase(Phase::Roulette);
        break;
    case Phase::Roulette: UpdateRoulette(); break;
    case Phase::Blink:
        // DrawIcons shows the chosen icon unlit in frames 20 to 39 and 60 to 79, so the sound at
        // 40 and 80 falls on the moments it lights up again. The phase ends at 100.
        if (++frame_ % (2 * BLINK_FRAME) == 0) PlaySe(R::Sound::SND_SE_BUTTON05);
        if (frame_ >= 5 * BLINK_FRAME) NextPhase(Phase::Rise);
        break;
    case Phase::Rise:
        // The sound comes as the icon arrives in the centre, at frame 40. The phase lasts until
        // frame 60 has passed, which gives the icon its 20 frames to leave the screen.
        if (++frame_ == CENTRE_FRAME) PlaySe(R::Sound::SND_SE_TREASURE1);
        if (frame_ <= CENTRE_FRAME + RISE_FRAME) break;
        skill_ = AurenSkill::Create(SelectAuren());
        NextPhase(Phase::Skill);
        break;
    case Phase::Skill: return skill_ && skill_->UpdateSkill();
    }
    return true;
}

// Waits for both the sliding boxes and the slowest icon. An icon with wait 5 starts on the 5th
// call and has its 20 frames on the 24th.
void AurenEffect::UpdateFlyIn() {
    bool settled = ++frame_ > SLIDE_FRAME;
    for (Icon& icon : iconList_) {
        if (--icon.wait_ <= 0) ++icon.frame_;
        if (icon.frame_ < FLY_FRAME) settled = false;
    }
    if (settled) NextPhase(Phase::Talk);
}

void AurenEffect::UpdateRoulette() {
    if (++frame_ >= ROULETTE_FRAME) {
        PlaySe(R::Sound::SND_SE_BUTTON05);
        NextPhase(Phase::Blink);
        return;
    }
    // The eased value is an int that can stay the same for several frames, and a new icon is
    // picked only when it changes. random_ holds the last such value, not a random number. The
    // last pick made stays in select_ as the result.
    const int tick = Graph::Easing(0, 49, 99, frame_, 100);
    if (tick == random_) return;
    PlaySe(R::Sound::SND_SE_BUTTON05);
    random_ = tick;
    select_ = Lib::Random(static_cast<int>(iconList_.size()));
}

void AurenEffect::Draw(Graphics& g) {
    if (processStep_ == Phase::Start) return;
    if (processStep_ == Phase::Skill) {
        if (skill_) skill_->DrawSkill(g);
        // Drawn after the skill, so the explanation stays on top.
        DrawExplain(g, 0, ANCHOR_BOTTOM);
        return;
    }
    AurenSkill::Dim(g);

    // Both boxes overshoot a little as they slide in.
    const bool sliding = processStep_ == Phase::FlyIn;
    const int t = frame_ * (Lib::BEZIER_STEPS / SLIDE_FRAME);
    g.PushAlpha(OthersAlpha());
    const RectF talkBox =
        DrawTalkBox(g, *talk_, sliding ? Lib::BezierF(W, -W / 2.0f, 0, t) : 0, TALK_TOP, loopCounter_, false);
    g.PopAlpha();
    DrawIcons(g, talkBox.Bottom() + ICON_GAP);
    // Anchored at its right edge, the box lies beyond the left border at x = 0 and fills the width
    // at x = W.
    DrawExplain(g, sliding ? Lib::BezierF(0, W * 1.5f, W, t) : W, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

/// Everything but the chosen icon fades as that one rises.
int AurenEffect::OthersAlpha() const {
    return processStep_ == Phase::Rise ? Graph::Easing(255, 0, FADE_FRAME, frame_, 0) : 255;
}

void AurenEffect::DrawIcons(Graphics& g, float top) const {
    const Rect box = IconBox();
    const int pitch = box.W + ICON_GAP;
    const bool blinkedOff = processStep_ == Phase::Blink && frame_ / BLINK_FRAME % 2 != 0;
    for (const Icon& icon : iconList_) {
        const Auren& god = Xls::AurenList()[icon.id_];
        // Centres each row by itself. With W = 240 and icons 40 wide the pitch is 46, and a row of
        // four starts at (246 - 184) / 2 = 31; it is 178 wide, which leaves 31 on the right as
        // well.
        const int x = pitch * icon.column_ + (W + ICON_GAP - pitch * ROW_SIZES[icon.row_]) / 2;
        const float y = top + icon.row_ * (box.H + ICON_GAP);
        const bool chosen = &icon == &iconList_[select_];
        if (processStep_ == Phase::FlyIn) {
            if (icon.wait_ > 0) continue;
            // The first two columns come in from half a screen to the left, the others from the
            // right.
            const int from = icon.column_ < 2 ? x - W / 2 : x + W / 2;
            god.DrawIcon(g, Graph::Easing(from, x, FLY_FRAME, icon.frame_, 100), y, false, ANCHOR_LEFT, true);
        } else if (processStep_ == Phase::Rise && chosen) {
            DrawRisingIcon(g, x, y);
        } else {
            g.PushAlpha(OthersAlpha());
            god.DrawIcon(g, x, y, chosen && !blinkedOff, ANCHOR_LEFT, true);
            g.PopAlpha();
        }
    }
}

// Moves in two parts: up to frame 39 along an arc to the centre, then from frame 40 straight up
// until the icon is two heights above the top edge. The after-images reuse topAt with lags of 4,
// 8, 12 and 16 frames, so they trail along the icon's own path.
void AurenEffect::DrawRisingIcon(Graphics& g, float x, float y) const {
    constexpr int AFTER_IMAGES = 4;
    constexpr int AFTER_IMAGE_LAG = 4;
    const Rect box = IconBox();
    const float centreX = (W - box.W) / 2.0f;
    const auto draw = [&](float left, float top) { SelectAuren().DrawIcon(g, left, top, true, ANCHOR_LEFT, false); };
    if (frame_ < CENTRE_FRAME) {
        const auto [left, top] = AurenSkill::Arc({x, y}, {centreX, H / 2.0f}, -80, frame_, CENTRE_FRAME);
        draw(left, top);
        return;
    }
    const auto topAt = [&](int lag) {
        return Graph::Easing(H / 2, -2 * box.H, RISE_FRAME, frame_ - CENTRE_FRAME - lag, 100);
    };
    draw(centreX, topAt(0));
    for (int k = 0; k < AFTER_IMAGES; ++k) {
        const int top = topAt((k + 1) * AFTER_IMAGE_LAG);
        // Ends the trail at the first after-image that would cover the one before it, which would
        // only make that spot more opaque.
        if (top == topAt(k * AFTER_IMAGE_LAG)) break;
        g.PushAlpha(Graph::Easing(128, 32, 7, k, 0));
        draw(centreX, top);
        g.PopAlpha();
    }
}

void AurenEffect::DrawExplain(Graphics& g, float x, int anchor) const {
    const auto content = [&](float w, float h) {
        // The box slides in empty, because nothing has been picked yet. Later the text follows
        // select_ and so changes along with the roulette.
        if (processStep_ == Phase::FlyIn) return;
        g.SetColor(255, 255, 255);
        Lib::DrawString(g, 10, SelectAuren().Explain(), w / 2, h / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
    };
    SubForm::DrawBox(g, x, H, W, EXPLAIN_HEIGHT, content, anchor);
}

}  // namespace kabbit::form
