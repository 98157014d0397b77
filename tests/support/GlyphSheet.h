#pragma once

#include <memory>

#include "library/ui/Image.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "support/Samples.h"

/// Test art whose pixels tell which frame was drawn where.
namespace kabbit::GlyphSheet {

inline constexpr int W = 5;
inline constexpr int H = 7;
inline constexpr int FRAMES = 17;

/// The colour of a whole frame, as 0xRRGGBB.
constexpr std::uint32_t ColorOf(int frame) {
    return (frame + 1) * 10;
}

/// A folder in which every motion is the same strip of plain W by H frames.
inline std::shared_ptr<ResourceManager> Folder() {
    constexpr int MOTIONS = 64;
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < W * FRAMES * H; ++i) pixels.push_back(0xFF000000 | ColorOf(i / W % FRAMES));
    const std::string png = Samples::Png(W * FRAMES, H, pixels);

    Motion::Layer keys;
    for (int frame = 0; frame < FRAMES; ++frame) keys.push_back({.FrameNo = frame, .U = frame * W, .W = W, .H = H});

    auto folder = std::make_shared<ResourceManager>();
    folder->img.push_back(Image::Load({AsBytes(png).begin(), AsBytes(png).end()}));
    for (int id = 0; id < MOTIONS; ++id) {
        folder->motion.emplace_back(std::make_unique<Motion>(FRAMES, std::vector<Motion::Layer>{keys}))->Resource =
            folder.get();
    }
    return folder;
}

}  // namespace kabbit::GlyphSheet
