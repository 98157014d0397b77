#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

namespace kabbit::form {

/// A title that moves character by character, the last one first. Each title adds its own `Update` and `Draw`.
class FontEffectBase {
public:
    /// One character.
    struct Obj {
        std::string text_;
        float x_ = 0;  ///< Its left edge within the text.
        float w_ = 0;
        int frame_ = 0;  ///< Frames it has moved.
        int wait_ = 0;   ///< Frames before it starts; goes on counting below 0.
    };

    explicit FontEffectBase(std::string_view text);

    /// The text has been measured.
    bool IsInit() const { return allW_ > 0; }
    /// Advances every character. True when all have moved for `max` frames.
    bool FontUpdate(int max);
    /// Measures the text on the first call and reports false; true from then on.
    bool InitTextLength(Graphics& g, int fontSize);

    std::vector<Obj> list_;
    float allW_ = 0;
    int frame_ = 0;
    int step_ = 0;
};

/// A row of slanted stripes in two colours that close from above and below over `frameMax` frames.
void DrawCloseEffect(Graphics& g, float x, float y, float w, float h, int frame, int frameMax, int color1, int color2);

}  // namespace kabbit::form
