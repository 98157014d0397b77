/*
 * Plays a chain of linked chips as lines that run from parent to child. ProgressLink shows the
 * bonuses and DrawLink the lines; both walk the same tree and read field.linkFrame_ without
 * changing it. Depth 0 owns frames 0 to 3, depth 1 frames 4 to 7, and so on.
 */
#include "form/battle/LinkAnimation.h"

#include "data/UnitBaseData.h"
#include "game/effect/Labels.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int LINK_FRAME_MAX = 4;
constexpr float LINE_WIDTH = 4;

void ShowBonus(Field& field, const Chip& chip) {
    if (chip.bonusEffectSub_ <= 0) return;
    if (S::System::Int::LinkSe() == 1) AppData::GetInstance().PlaySe(R::Sound::SND_SE_PI4, 50);
    field.AddMark(R::Effect::SpeedUp(), chip);
    const int raised = chip.Building() ? UnitBaseData::STATE_SPEED : UnitBaseData::STATE_ATTACK;
    field.AddEffect<effect::MulEffect>(chip.bonusEffectValue_, chip.DrawX(), chip.Y(), false, raised);
}

/// The line grows out of `from` in the first half of its frames and shrinks into `to` in the second.
void DrawLinkLine(Graphics& g, const Chip& from, const Chip& to, int frame) {
    // Frame 0 has no length yet, frame 1 is partly grown, frame 2 shows the full line and frame 3
    // is shrinking.
    constexpr int HALF = LINK_FRAME_MAX / 2;
    const int x = Graph::Easing(from.DrawX(), to.DrawX(), HALF, frame % HALF, 0);
    const int y = Graph::Easing(from.CenterY(), to.CenterY(), HALF, frame % HALF, 0);
    g.SetColor(255, 206, 16);
    if (frame < HALF) {
        g.DrawLine(from.DrawX(), from.CenterY(), x, y, LINE_WIDTH);
    } else {
        g.DrawLine(x, y, to.DrawX(), to.CenterY(), LINE_WIDTH);
    }
}

}  // namespace

void ProgressLink(Field& field, const ChipLink& link) {
    // No line leads to the first chip, so its bonus appears at the start.
    if (field.linkFrame_ == 0 && link.depth_ == 0) ShowBonus(field, *link.chip_);
    // True on the last frame of a depth's lines: frame 3 for depth 0, frame 7 for depth 1. As this
    // tests for equality, a skipped frame would lose bonuses and a repeated one would show them
    // twice.
    const bool arrives = field.linkFrame_ == (link.depth_ + 1) * LINK_FRAME_MAX - 1;
    for (const ChipLink& child : link.list_) {
        if (arrives) ShowBonus(field, *child.chip_);
        ProgressLink(field, child);
    }
}

void DrawLink(Graphics& g, const Field& field, const ChipLink& link) {
    const bool underWay = link.depth_ == field.linkFrame_ / LINK_FRAME_MAX;
    for (const ChipLink& child : link.list_) {
        if (underWay) DrawLinkLine(g, *link.chip_, *child.chip_, field.linkFrame_ % LINK_FRAME_MAX);
        DrawLink(g, field, child);
    }
}

}  // namespace kabbit::form
