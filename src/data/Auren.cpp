/*
 * Loads, saves and draws one god's record. The collection flags go into the system record, while
 * the rest comes from the table. Both picture methods share DrawPicture, which changes the flip
 * mode of the Graphics it is given and sets it back to none.
 */
#include "data/Auren.h"

#include "ext/util/LibRender.h"
#include "ext/util/LibStream.h"
#include "ext/util/LibString.h"
#include "library/ui/Graphics.h"
#include "library/ui/Image.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::data {
namespace {

// Zero or less becomes an empty text, so the placeholder disappears from the explanation instead
// of showing a 0.
std::string PositiveText(int value) {
    return value > 0 ? std::to_string(value) : "";
}

void DrawPicture(Graphics& g, Image& image, float x, float y, float scaleW, float scaleH, bool flip, int anchor) {
    image.Active();
    const float w = image.Width() * scaleW;
    const float h = image.Height() * scaleH;
    // Anchored by the scaled size: an image 100 wide at scale 0.5 is placed as one 50 wide.
    Lib::AnchorPosF(x, y, w, h, anchor);
    if (flip) g.SetFlipMode(FLIP_HORIZONTAL);
    g.DrawScaledImage(image, x, y, w, h, 0, 0, image.Width(), image.Height());
    if (flip) g.SetFlipMode(FLIP_NONE);
}

}  // namespace

std::vector<Column> Auren::Columns() {
    return {
        {"name_", &name_}, {"imgId_", &imgId_}, {"iconU_", &iconU_}, {"iconV_", &iconV_},
        {"type_", &type_}, {"sec_", &sec_},     {"value_", &value_}, {"explain_", &explain_, Column::TRANSLATED},
    };
}

void Auren::InitSystem() {
    BaseData::InitSystem();
    openCollection_ = false;
    getCollection_ = false;
    collectionNew_ = true;
}

void Auren::ReadWriteSystem(RecordStream stream) {
    BaseData::ReadWriteSystem(stream);
    Lib::ReadWrite(stream, openCollection_);
    Lib::ReadWrite(stream, getCollection_);
    Lib::ReadWrite(stream, collectionNew_);
}

std::string Auren::Explain() const {
    return Lib::ReplaceText(Lib::ReplaceText(explain_, "<sec>", PositiveText(sec_)), "<value>", PositiveText(value_));
}

void Auren::Draw(Graphics& g, float x, float y, int anchor, float scale, bool flip) const {
    DrawPicture(g, R::Auren::Img(imgId_), x, y, scale, scale, flip, anchor);
}

void Auren::DrawCenter(Graphics& g, float x, float y, float scaleW, float scaleH, float rotate, bool flip,
                       int anchor) const {
    g.SetRotate(rotate, 0, 0);
    DrawPicture(g, R::Auren::Img(imgId_), x, y, scaleW, scaleH, flip, anchor);
    // The rotation stays in `g` until changed, so it is cleared for whatever is drawn next. It
    // goes to zero, not back to an earlier angle.
    g.SetRotate(0, 0, 0);
}

void Auren::DrawIcon(Graphics& g, float x, float y, bool isSelect, int anchor, bool showArrow) const {
    const Motion& frame = R::Auren::AurenFrame();
    // The frame's box, not the icon's, sets the size for anchoring. Icon and frame are then drawn
    // from the same point and stay aligned.
    const RectF box = frame.GetBoundingRect(Motion::ALL_FRAMES);
    Lib::AnchorPosF(x, y, box.W, box.H, anchor);
    Lib::DrawMotionUV(g, R::Auren::Icon(), x, y, iconU_, iconV_, 0, nullptr, 1, ANCHOR_LEFT);

    // Pushed after the icon is drawn, so only the frame turns green.
    if (isSelect) g.PushBlendColor(0, 255, 0);
    Lib::DrawMotion(g, frame, x, y, 0);
    if (isSelect) g.PopBlendColor();

    if (isSelect && showArrow) {
        Lib::DrawMotion(g, R::Com::MiniArrow(), x + box.W / 2, y, 0, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_MIDDLE);
    }
}

}  // namespace kabbit::data
