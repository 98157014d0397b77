/*
 * Parses tagged text once into lines of coloured runs, measures them, and then draws them in
 * several ways without parsing again. Parse appends characters to the last run, and RunCommand
 * opens a new run at each tag it knows. Measure has to follow Parse, because the drawing methods
 * rely on the offsets and widths it fills in.
 */
#include "ext/util/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/util/NumberText.h"
#include "library/util/StringUtil.h"

namespace kabbit::ext::util {
namespace {

/// "r,g,b" or RRGGBB, made opaque.
int ParseColor(std::string_view text) {
    const std::vector<std::string_view> parts = StringUtil::SplitView(text, ",", true, true);
    if (parts.size() == 3) {
        return Graphics::GetColorOfRGB(ParseNumber<int>(parts[0]), ParseNumber<int>(parts[1]),
                                       ParseNumber<int>(parts[2]));
    }
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The whole text must be hex digits: "12,34" stops at the comma and throws. "FF8000" becomes
    // 0xFFFF8000, and if eight digits are given the top two are overridden by FF.
    const std::from_chars_result result = std::from_chars(text.data(), end, rgb, 16);
    if (result.ec != std::errc{} || result.ptr != end) ThrowNotANumber(text);
    return static_cast<int>(0xFF000000 | rgb);
}

}  // namespace

// One line with one run exists before parsing, so Parse always has a last run to append to.
// Newlines become <br> and so share that tag's path.
TextLayout::TextLayout(std::string_view text, int fontSize, int lineSpace, int color)
    : blocks_{{TextBlock{.color_ = color}}}, font_(fontSize), step_(fontSize), lineSpace_(lineSpace), color_(color) {
    Parse(StringUtil::ReplaceAll(text, "\n", "<br>"));
    Measure();
}

void TextLayout::Parse(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A '<' with no '>' after it is ordinary text.
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            blocks_.back().back().text_ += text[at];
        } else if (RunCommand(text.substr(at + 1, close - at - 1))) {
            at = close;
        }
    }
}

bool TextLayout::RunCommand(std::string_view tag) {
    const std::vector<std::string_view> parts = StringUtil::SplitView(tag, "=", true, true);
    if (parts.empty()) return false;

    // Taken before a <br> adds its still empty line, and it carries the current colour over to the
    // next line.
    int color = blocks_.back().back().color_;
    if (parts[0] == "br") {
        blocks_.emplace_back();
    } else if (parts[0] == "co") {
        color = ParseColor(parts.at(1));
    } else if (parts[0] == "/co") {
        // Returns to the layout's base colour, not to that of an enclosing <co>.
        color = color_;
    } else {
        return false;
    }
    // Also gives a new line its first run, so no line is ever empty and line.back() in Draw is
    // valid. With font size 10, a run on the third line gets y_ = (3 - 1) * 10 = 20, without line
    // spacing.
    blocks_.back().push_back({.y_ = (static_cast<int>(blocks_.size()) - 1) * step_, .color_ = color});
    return true;
}

void TextLayout::Measure() {
    for (Line& line : blocks_) {
        int x = 0;
        for (TextBlock& run : line) {
            // Runs 30 and 12 wide start at 0 and 30; the last offset plus the last width, 42, is
            // the line's width in Draw.
            run.x_ = x;
            run.width_ = font_.StringWidth(run.text_);
            x += run.width_;
        }
    }
}

void TextLayout::Draw(Graphics& g, float x, float y, int anchor) const {
    const int pitch = step_ + lineSpace_;
    // No spacing after the last line: three lines of size 10 with spacing 4 are 3 * 14 - 4 = 38
    // high.
    const int height = static_cast<int>(blocks_.size()) * pitch - lineSpace_;
    for (const Line& line : blocks_) {
        float left = x;
        float top = y;
        Lib::AnchorPosF(left, top, line.back().x_ + line.back().width_, height, anchor);
        DrawRuns(g, line, left, top);
        y += pitch;
    }
}

void TextLayout::DrawBox(Graphics& g, float x, float y, float by, float bh, ChangeColor color) const {
    for (const Line& line : blocks_) {
        // A line at 95 with step 10 reaches 105 and is drawn for a window starting at 100. It is
        // drawn whole; nothing here clips it.
        if (y < by + bh && y + step_ > by) DrawRuns(g, line, x, y, color);
        y += step_ + lineSpace_;
    }
}

void TextLayout::DrawLine(Graphics& g, float x, float y, int index, int length) const {
    const int end = std::min(index + length, static_cast<int>(blocks_.size()));
    for (int i = std::max(index, 0); i < end; ++i) DrawRuns(g, blocks_[i], x, y + (i - index) * step_);
}

void TextLayout::DrawRuns(Graphics& g, const Line& line, float x, float y, ChangeColor color) const {
    g.PushFont(font_);
    for (const TextBlock& run : line) {
        g.PushColor(color ? color(run.color_) : run.color_);
        g.DrawString(run.text_, x + run.x_, y);
        g.PopColor();
    }
    g.PopFont();
}

}  // namespace kabbit::ext::util
