#pragma once

#include <string_view>

#include "Fwd.h"

namespace kabbit::platform {
class Typeface;
}

namespace kabbit::library::ui {

/// The game's pixel typeface at one size. A plain value: copying it costs nothing and works on any thread.
class Font {
public:
    static constexpr int DEFAULT_SIZE = 12;

    constexpr Font() = default;
    constexpr explicit Font(int size) : size_(size) {}

    void Init() { size_ = DEFAULT_SIZE; }
    void Set(const Font& font) { *this = font; }
    void Copy(const Font& font) { *this = font; }

    /// The height of a line in game pixels.
    void SetSize(int size) { size_ = size; }
    int GetHeight() const { return size_; }

    /// Text is scaled by the drawing context, never by its font.
    void SetScale(float /*scale*/) {}

    /// The width of the text as given (it is not translated), in whole game pixels. UI thread only.
    int StringWidth(std::string_view text) const;

    /// Loaded at first use and shared by all fonts. UI thread only.
    static platform::Typeface& DefaultTypeface();

private:
    int size_ = DEFAULT_SIZE;
};

}  // namespace kabbit::library::ui
