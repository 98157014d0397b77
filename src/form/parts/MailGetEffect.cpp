/*
 * Animates short "Get" labels with the icon of what was received. MailGetEffects advances its
 * labels once per Update and removes those that have ended, while each label counts its own frames
 * and turns that count into a height when drawn.
 */
#include "form/parts/MailGetEffect.h"

#include "data/ItemData.h"
#include "ext/util/LibMath.h"
#include "form/parts/ItemList.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int FRAMES = 30;
constexpr int SIZE = 10;

}  // namespace

bool MailGetEffect::Update() {
    // Counts first, so updates 1 to 30 return true and the 31st ends the label.
    return ++frame_ <= FRAMES;
}

void MailGetEffect::Draw(Graphics& g, float x, float y, int anchor) const {
    Lib::LinkDraw row;
    row.AddTextBold(g, colors::WHITE, LABEL_OUTLINE, SIZE, "Get");
    // A reward of a type not handled here shows the word "Get" alone.
    if (get_.type_ == Get::TYPE_ITEM) {
        const ItemData& item = Xls::ItemDataList()[get_.id_];
        AddItemIcon(row, item, SIZE).AddText(g, colors::WHITE, SIZE, item.Name());
    } else if (get_.type_ == Get::TYPE_STAMINA || get_.type_ == Get::TYPE_TICKET) {
        const Motion& icon = get_.type_ == Get::TYPE_STAMINA ? R::Com::Stamina() : R::Com::Taiyaki();
        row.AddMotion(icon, 0, 1, 0, Motion::ALL_LAYERS, 0, 0.5f).AddNum(R::Com::NumWhite(), get_.value_, 0, 2);
    }
    // The curve starts and ends at 0 with its control point at -20, so the label peaks about 10
    // pixels up near frame 15 and comes back to its line.
    row.Draw(g, x, y + Lib::BezierF(0, -20, 0, frame_ * (Lib::BEZIER_STEPS / FRAMES)), SIZE, anchor, 2);
}

void MailGetEffects::Update() {
    for (auto label = labels_.begin(); label != labels_.end();) {
        // erase() returns the element after the removed one, so the iterator moves on by itself
        // only when the label stays. Advancing in both cases would skip a label or run past the
        // end.
        label = label->Update() ? label + 1 : labels_.erase(label);
    }
}

void MailGetEffects::Draw(Graphics& g, float w, float h) const {
    for (const MailGetEffect& label : labels_) label.Draw(g, w - 8, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

}  // namespace kabbit::form
