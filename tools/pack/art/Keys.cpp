/*
 * Builds a motion's layers from its key words. Add is called once per word and keeps the current
 * frame of the layer being filled, the longest length so far and the hits by frame. Finish comes
 * last: it places the pictures, turns the hits into a layer and hands the layers over, which
 * leaves the list spent.
 */
#include "pack/art/Keys.h"

#include <algorithm>

namespace kabbit::pack {
namespace {

constexpr int MAX_FRAMES = 30000;

// Fills the missing ticks with one empty pose; a layer that is long enough stays as it is.
void PadTo(Layer& layer, int length) {
    for (const Pose& pose : layer) length -= pose.ticks;
    if (length > 0) layer.push_back({.ticks = length});
}

}  // namespace

void KeyList::Add(const std::string& word) {
    if (word == "/") {
        layers_.emplace_back();
        // The new layer starts at frame 0 again and so plays along with the one before.
        frame_ = 0;
        return;
    }
    if (word.starts_with("hit=")) {
        Arguments at = ArgumentsAfter(word, word.find('='));
        // A hit takes no time, so it falls on the first frame of the next key.
        hits_[frame_] = at.NextPoint();
        at.Finish();
        return;
    }

    const size_t star = word.find('*');
    const std::string shown = word.substr(0, star);
    Pose pose{.ticks = ArgumentsAfter(word, star).IntOr(1)};
    if (pose.ticks < 1) throw std::invalid_argument(Quoted(word) + " must last a tick at least");
    if (shown.starts_with("mark=")) {
        Arguments arguments = ArgumentsAfter(shown, shown.find('='));
        pose.marker = arguments.Int();
        if (pose.marker >= 0) throw std::invalid_argument("a marker's texture id is negative");
        if (arguments.More()) pose.markerBox = arguments.NextBox();
    } else if (shown != "-") {
        pose.picture = studio_.Evaluate(shown);
    }
    frame_ += pose.ticks;
    length_ = std::max(length_, frame_);
    if (length_ > MAX_FRAMES) throw std::invalid_argument("the motion is too long");
    layers_.back().push_back(std::move(pose));
}

std::vector<Layer> KeyList::Finish(Placement placement) {
    if (length_ == 0) throw std::invalid_argument("the motion has no frames");
    // Placing comes before the hit layer is built, because it may still move the hits.
    Place(placement);
    if (!hits_.empty()) layers_.emplace_back();
    for (const auto& [frame, at] : hits_) {
        if (frame >= length_) throw std::invalid_argument("'hit' marks the key after it, but none follows");
        // Hits at frames 3 and 7 give 3 empty ticks, a hit of one tick, 3 more empty ticks and the
        // second hit.
        PadTo(layers_.back(), frame);
        layers_.back().push_back({.marker = TEXTURE_HIT, .markerBox = {at.x, at.y, 0, 0}});
    }
    for (Layer& layer : layers_) PadTo(layer, length_);
    return std::move(layers_);
}

void KeyList::Place(Placement placement) {
    // The common box must be measured over all layers before any picture is cropped to it.
    Box shared;
    for (const Layer& layer : layers_) {
        for (const Pose& pose : layer) shared = shared.Union(pose.picture.Bounds());
    }
    for (Layer& layer : layers_) {
        for (Pose& pose : layer) {
            Picture& picture = pose.picture;
            if (placement == Placement::Trimmed) picture = picture.Trimmed();
            if (placement == Placement::OwnBox) picture = picture.Placed(0, 0);
            // Marker poses keep their empty picture, since MotionFile writes a marker only where
            // no picture shows.
            if (placement == Placement::SharedBox && !pose.marker) picture = picture.Cropped(shared).Placed(0, 0);
        }
    }
    if (placement != Placement::SharedBox) return;
    // The pictures moved by the shared corner, so the hits must follow: with the corner at x = -5,
    // a hit at 10 becomes 15.
    for (auto& [frame, at] : hits_) at = {at.x - shared.x, at.y - shared.y};
}

}  // namespace kabbit::pack
