/*
 * Measures text with one shared typeface; a font adds just its size, which goes to Measure with
 * each call.
 */
#include "library/ui/Font.h"

#include "library/util/Numeric.h"
#include "library/util/Teardown.h"
#include "platform/Host.h"
#include "platform/Renderer.h"

namespace kabbit::library::ui {

platform::Typeface& Font::DefaultTypeface() {
    // LoadTypeface runs when a Loaded is built. The reference does not own the typeface.
    struct Loaded {
        platform::Typeface& typeface = platform::CurrentHost().GetRenderer().LoadTypeface("Fonts/PixelMplus12-Regular");
    };
    static PerRun<Loaded> loaded;
    return loaded->typeface;
}

int Font::StringWidth(std::string_view text) const {
    return ToInt(DefaultTypeface().Measure(text, size_));
}

}  // namespace kabbit::library::ui
