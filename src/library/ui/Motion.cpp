/*
 * Loads keyframe animations and plays them as layers of sprites. Load fills one list of keys per
 * layer, and GetSprite works out what a layer shows at a frame, sliding the position between two
 * keys. Drawing and the bounding box both build on GetSprite, so they agree on what is visible.
 * Reverse rewrites the stored keys, so later lookups come out mirrored without further work.
 */
#include "library/ui/Motion.h"

#include <algorithm>
#include <limits>

#include "ext/util/LibRender.h"
#include "library/ui/ResourceManager.h"
#include "library/util/Numeric.h"
#include "library/util/StreamUtil.h"

namespace kabbit::library::ui {
namespace {

/// A key stores its frame number in 16 bits.
constexpr int MAX_FRAMES = 1 << 15;

/// Reads the "present" byte and the count that open a list or a block.
int ReadLength(InputStream& stream) {
    const bool present = StreamUtil::ReadBoolean(stream);
    // A missing block counts as damage just like a negative length, while a length of 0 is valid.
    const int length = present ? StreamUtil::ReadInt(stream) : -1;
    if (length < 0) throw IOError("the motion file is damaged");
    return length;
}

/// A key is one block, so fields that a newer file appends are skipped.
Sprite ReadKey(InputStream& stream) {
    ByteArrayInputStream body(*StreamUtil::Read(stream, ReadLength(stream)));
    Sprite key;
    // The order of this list is the order of the fields in the file, with the two flags after
    // them.
    for (int* field : {&key.FrameNo, &key.TexId, &key.X, &key.Y, &key.U, &key.V, &key.W, &key.H}) {
        *field = StreamUtil::ReadShort(body);
    }
    key.ReverseU = StreamUtil::ReadBoolean(body);
    key.ReverseV = StreamUtil::ReadBoolean(body);
    return key;
}

/// Where a box starts once mirrored about the origin.
int Mirrored(int start, int size) {
    // An odd size is rounded down to even: a box at 3 moves to -7 with size 4 and with size 5.
    // Mirroring twice gives the start back.
    return WrapSub(WrapSub(0, size / 2 * 2), start);
}

void MirrorAxis(const Sprite& key, bool& reversed, int& position, int& source, int& size) {
    reversed = !reversed;
    // Keys with this id have their source and size negated too; for other keys only the position
    // moves, and the flag records the mirroring.
    if (key.TexId == Motion::TEXID_HIDELINE) {
        position = -position;
        source = -source;
        size = -size;
    } else {
        position = Mirrored(position, size);
    }
}

Image* FindImage(ImageList images, const Sprite& sprite) {
    // Negative ids and ids past the list give null, which callers take as nothing to draw.
    return sprite.TexId >= 0 && sprite.TexId < std::ssize(images) ? images[sprite.TexId].get() : nullptr;
}

}  // namespace

Motion::Motion(InputStream& stream) {
    Load(stream);
}

Motion::Motion(ByteSpan data) {
    ByteArrayInputStream stream(data);
    Load(stream);
}

Motion::Motion(int frameCount, std::vector<Layer> layers)
    : maxFrame_(frameCount), lines_(std::move(layers)), work_(lines_.size()) {}

void Motion::Load(InputStream& stream) {
    Dispose();
    const int frameCount = StreamUtil::ReadInt(stream);
    // 32768 itself passes, as its last frame is then 32767.
    if (frameCount < 0 || frameCount > MAX_FRAMES) throw IOError("the motion file is damaged");
    maxFrame_ = frameCount;
    for (int layers = ReadLength(stream); layers > 0; --layers) {
        Layer& layer = lines_.emplace_back();
        // GetSprites fills work_ by layer number, so it must grow together with lines_.
        work_.emplace_back();
        for (int keys = ReadLength(stream); keys > 0; --keys) layer.push_back(ReadKey(stream));
    }
}

void Motion::Dispose() {
    currentFrame_ = 0;
    maxFrame_ = 0;
    lines_.clear();
    work_.clear();
}

void Motion::Frame() {
    ++currentFrame_;
    // With 30 frames, 29 is followed by 0. With no frames the counter just keeps rising, which
    // avoids a remainder by zero.
    if (maxFrame_ > 0) currentFrame_ %= maxFrame_;
}

std::optional<Sprite> Motion::GetSprite(int frameNo, int lineNo) const {
    if (lineNo < 0 || lineNo >= LayerCount()) return std::nullopt;
    const Layer& keys = lines_[lineNo];
    // Finds the first key at or after the frame by binary search, which needs each layer's keys in
    // ascending frame order.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [=](const Sprite& key) { return key.FrameNo < frameNo; });
    // A layer shows nothing after its last key, nor before its first.
    if (next == keys.end()) return std::nullopt;
    if (next->FrameNo == frameNo) return *next;
    if (next == keys.begin()) return std::nullopt;

    // Image, source and size hold from the earlier key until the next one; only the position
    // slides. With X 0 at frame 10 and X 50 at frame 20, frame 13 gives 50 / 10 * 3 = 15. The gap
    // can't be 0, since the frame lies strictly between the keys.
    Sprite sprite = next[-1];
    const auto gap = static_cast<float>(next->FrameNo - sprite.FrameNo);
    const auto elapsed = static_cast<float>(frameNo - sprite.FrameNo);
    const auto slide = [=](int from, int to) { return ToInt(static_cast<float>(to - from) / gap * elapsed + from); };
    sprite.FrameNo = frameNo;
    sprite.X = slide(sprite.X, next->X);
    sprite.Y = slide(sprite.Y, next->Y);
    return sprite;
}

std::span<const std::optional<Sprite>> Motion::GetSprites(int frameNo) const {
    // The result points into work_, so the next call overwrites it.
    for (int layer = 0; layer < LayerCount(); ++layer) work_[layer] = GetSprite(frameNo, layer);
    return work_;
}

Rect Motion::GetBoundingRect(int frame) const {
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    // A negative frame asks for the box around the whole motion.
    const int frameCount = frame < 0 ? maxFrame_ : 1;
    for (int i = 0; i < frameCount; ++i) {
        for (int layer = 0; layer < LayerCount(); ++layer) {
            const auto sprite = GetSprite(frame < 0 ? i : frame, layer);
            if (!sprite || sprite->TexId < 0) continue;
            left = std::min(left, sprite->X);
            top = std::min(top, sprite->Y);
            right = std::max(right, sprite->X + sprite->W);
            bottom = std::max(bottom, sprite->Y + sprite->H);
        }
    }

    // If no sprite counted, the edges still hold their extreme starting values, whose difference
    // doesn't fit an int; hence WrapSub.
    Rect box(left, top, WrapSub(right, left), WrapSub(bottom, top));
    // Reverse has already mirrored the keys, so this turns the box back: a sprite of width 4 at 3
    // lies at -7 once flipped, and its box reports 3.
    if (IsFlipHorizontal()) box.X = Mirrored(box.X, box.W);
    if (IsFlipVertical()) box.Y = Mirrored(box.Y, box.H);
    return box;
}

void Motion::Draw(Graphics& g, float x, float y, int frame, int layer) const {
    if (Resource) DrawFrame(g, x, y, Resource->img, frame < 0 ? currentFrame_ : frame, layer);
}

void Motion::Draw(Graphics& g, float x, float y, ImageList img, int lineNo) const {
    DrawFrame(g, x, y, img, currentFrame_, lineNo);
}

void Motion::DrawFrame(Graphics& g, float x, float y, ImageList img, int frame, int layer) const {
    // A negative layer means all of them, lowest first, so higher ones cover lower ones. A number
    // past the end leaves the loop empty.
    const int last = layer < 0 ? LayerCount() - 1 : std::min(layer, LayerCount() - 1);
    for (int line = std::max(layer, 0); line <= last; ++line) {
        const auto sprite = GetSprite(frame, line);
        if (!sprite) continue;
        if (Image* image = FindImage(img, *sprite)) Lib::DrawSprite(g, *image, *sprite, x, y, 0);
    }
}

void Motion::Reverse(bool u, bool v) {
    // flip_ is set outright, while the keys are mirrored from their present state; the two agree
    // after one call on freshly loaded keys.
    flip_ = (u ? OPT_LOAD_U : 0) | (v ? OPT_LOAD_V : 0);
    for (Layer& layer : lines_) {
        for (Sprite& key : layer) {
            if (u) MirrorAxis(key, key.ReverseU, key.X, key.U, key.W);
            if (v) MirrorAxis(key, key.ReverseV, key.Y, key.V, key.H);
        }
    }
}

std::string Motion::OptName() const {
    return name_ + (IsFlipHorizontal() ? ",u" : "") + (IsFlipVertical() ? ",v" : "");
}

Image* Motion::GetImage(const Sprite& sprite) const {
    return Resource ? FindImage(Resource->img, sprite) : nullptr;
}

}  // namespace kabbit::library::ui
