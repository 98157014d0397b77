#pragma once

#include "pack/art/Artwork.h"
#include "pack/art/Studio.h"

namespace kabbit::pack {

/// How the pictures of a motion are placed.
enum class Placement {
    /// Around their own origins, without transparent margins.
    Trimmed,
    /// Around their own origins, with their margins.
    Exact,
    /// All in one box at (0, 0) that is just large enough.
    SharedBox,
    /// Each in its own box at (0, 0).
    OwnBox,
};

/// Builds the layers of a motion from the words of its key list.
class KeyList {
public:
    explicit KeyList(const Studio& studio) : studio_(studio) {}

    /// "picture*ticks", "-*ticks", "mark=texture,x,y,w,h*ticks", "hit=x,y", or "/" to start the next layer.
    void Add(const std::string& word);

    /// Pads the layers to one length and adds the layer of hit markers, if there are any.
    std::vector<Layer> Finish(Placement placement);

private:
    void Place(Placement placement);

    const Studio& studio_;
    std::vector<Layer> layers_{1};
    std::map<int, Point> hits_;
    int frame_ = 0;
    int length_ = 0;
};

}  // namespace kabbit::pack
