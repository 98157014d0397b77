/*
 * Reads a motion by frame number and checks a whole artwork before it is laid out. Length, PoseAt,
 * Frame and HitAt walk the layers' poses by their ticks, and the checks are built on them.
 * BuildAtlas calls CheckArt between compiling and layout, so a bad source stops the build there.
 */
#include "pack/art/Artwork.h"

#include <algorithm>

#include "pack/Ids.h"

namespace kabbit::pack {
namespace {

constexpr int MAX_FIGURE_W = 44;
constexpr int MAX_FIGURE_H = 26;

void CheckAttack(const MotionArt& motion) {
    // Guarding and reflecting are not strikes.
    if (motion.name == "SHIELD_ATTACK" || motion.name == "BATTER_ATTACK") return;
    if (motion.HitAt(0)) throw SourceError(motion.where, motion.name + " hits in frame 0, which the game skips");
    for (int frame = 1; frame < motion.Length(); ++frame) {
        // One hit is enough; later frames are not examined.
        if (motion.HitAt(frame)) return;
    }
    throw SourceError(motion.where, motion.name + " has no hit marker");
}

void CheckPortrait(const MotionArt& motion) {
    // Bounds covers all layers of the frame together, so parts that each fit can still be too
    // large as a whole.
    const Box box = motion.Frame(0).Bounds();
    if (box.Empty()) throw SourceError(motion.where, "frame 0 of " + motion.name + " is its portrait, but is empty");
    if (box.w > MAX_FIGURE_W || box.h > MAX_FIGURE_H) {
        throw SourceError(motion.where, "frame 0 of " + motion.name + " is " + std::to_string(box.w) + "x" +
                                            std::to_string(box.h) + "; a figure is at most 44x26");
    }
}

}  // namespace

int MotionArt::Length() const {
    int length = 0;
    // The first layer stands for all, since they are equally long; there must be at least one.
    for (const Pose& pose : layers.front()) length += pose.ticks;
    return length;
}

const Pose& MotionArt::PoseAt(size_t layer, int frame) const {
    for (const Pose& pose : layers[layer]) {
        // With poses of 3 and 2 ticks, frame 3 becomes 0 after the first pose and -2 after the
        // second, so the second is returned. A frame past the end gets the last pose.
        frame -= pose.ticks;
        if (frame < 0) return pose;
    }
    return layers[layer].back();
}

Picture MotionArt::Frame(int frame) const {
    Picture all;
    for (size_t layer = 0; layer < layers.size(); ++layer) all.Put(PoseAt(layer, frame).picture);
    return all;
}

std::optional<Point> MotionArt::HitAt(int frame) const {
    // Only the top layer is searched, because KeyList::Finish puts the hits in a layer above the
    // others.
    const Pose& pose = PoseAt(layers.size() - 1, frame);
    if (pose.marker != TEXTURE_HIT) return std::nullopt;
    return Point{pose.markerBox.x, pose.markerBox.y};
}

void CheckArt(const Artwork& artwork) {
    const std::string& folder = artwork.folder;
    for (const NamedId& id : MotionIds(folder)) {
        const auto named = [&](const MotionArt& motion) { return motion.name == id.name; };
        if (std::none_of(artwork.motions.begin(), artwork.motions.end(), named)) {
            throw SourceError({"content/art/" + folder}, "no source has the motion " + std::string(id.name));
        }
    }
    if (folder != "body" && folder != "enemy" && folder != "mascot") return;
    for (const MotionArt& motion : artwork.motions) {
        const auto is = [&](const char* kind) { return motion.name.find(kind) != std::string::npos; };
        if (is("_ATTACK")) CheckAttack(motion);
        if (is("_WAIT") || is("_WALK")) CheckPortrait(motion);
    }
}

}  // namespace kabbit::pack
