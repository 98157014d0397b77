// Fills the bundle where the sources have nothing yet, so that the game runs while it is being drawn and scored.

#include "pack/Filler.h"

#include <algorithm>

#include "pack/Ids.h"
#include "pack/art/Shapes.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

// Draws the name in a box of w by h pixels, broken into lines wherever the width runs out. A name
// that is not empty needs a width of at least 6, or perLine would be 0 and the loop would not
// advance.
Picture LabelledBox(const std::string& name, int w, int h) {
    Picture box = Outlined(Rectangle({1, 1, w - 2, h - 2}, "p"), 'Q');
    // A letter takes 4 pixels of the inner width: a box 18 wide fits (18 - 2) / 4 = 4 letters on a
    // line, so "NUM_BLUE" is split into "NUM_" and "BLUE".
    const size_t perLine = (w - 2) / 4;
    for (size_t line = 0; line * perLine < name.size(); ++line) {
        box.Put(Lettering(name.substr(line * perLine, perLine), 'k'), {2, 2 + 6 * static_cast<int>(line)});
    }
    // Cuts off the lines of a long name that run past the box.
    return box.Cropped({0, 0, w, h});
}

std::vector<Layer> FillerLayers(const std::string& folder, const std::string& name) {
    const bool figure =
        folder == "body" || folder == "chip" || folder == "terrain" || folder == "enemy" || folder == "mascot";
    if (name == "BACK") return {{{Gradient({0, -180, 320, 180}, "ujx")}}};
    if (name == "PHOTO") return {{{LabelledBox(name, 110, 60)}}, {{.marker = -2, .markerBox = {0, 0, 110, 60}}}};
    if (name == "BUTTON") return {{{LabelledBox("", 100, 20), 2}}};
    // The count constructor gives three equal layers here.
    if (!figure && folder != "effect") return {3, {{LabelledBox(name, 18, 16), 20}}};

    // Moves the origin to the middle of the bottom edge: a box 18 wide and 20 high then spans -9
    // to 9 across and -20 to 0 down.
    const Picture box = LabelledBox(name, 18, figure ? 20 : 10).Moved(-9, figure ? -20 : -10);
    if (!figure) return {{{box, 12}}, {{.marker = TEXTURE_HIT}, {.ticks = 11}}};
    if (name.find("_ATTACK") == std::string::npos) return {{{box, 10}, {box.Moved(0, -1), 10}}};
    // The body folder strikes towards positive x and the other figures towards negative x, so the
    // lunge and the hit marker share this sign.
    const int forward = folder == "body" ? 1 : -1;
    return {{{box, 8}, {box.Moved(3 * forward, 0), 8}},
            {{.ticks = 8}, {.marker = TEXTURE_HIT, .markerBox = {10 * forward, -10, 0, 0}}, {.ticks = 7}}};
}

}  // namespace

void FillMissingArt(Artwork& artwork) {
    const std::string& folder = artwork.folder;
    int filled = 0;
    for (const NamedId& id : MotionIds(folder)) {
        const std::string name(id.name);
        // A motion that the sources do define is left as it is; the match is by exact name.
        if (std::any_of(artwork.motions.begin(), artwork.motions.end(), [&](auto& m) { return m.name == name; }))
            continue;
        artwork.motions.push_back({name, {}, FillerLayers(folder, name)});
        ++filled;
    }
    // One image from the sources is enough to keep the filler out.
    if (artwork.images.empty()) {
        if (folder == "stage") artwork.images.push_back({"filler", {}, Gradient({0, 0, 320, 180}, "jggggggG")});
        if (folder == "thumbnail") artwork.images.push_back({"filler", {}, LabelledBox(folder, 40, 24)});
        if (folder == "auren" || folder == "icon")
            artwork.images.push_back({"filler", {}, LabelledBox(folder, 28, 28)});
        // The list was empty before, so its size is the number just added: 1 for the four folders
        // above, otherwise 0.
        filled += static_cast<int>(artwork.images.size());
    }
    if (filled > 0) std::printf("%s: filled %d with boxes\n", folder.c_str(), filled);
}

}  // namespace kabbit::pack
