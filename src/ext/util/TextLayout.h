#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "library/ui/Font.h"
#include "library/util/FunctionRef.h"

namespace kabbit::ext::util {

/// A text with <br> and <co=r,g,b>...</co> tags, laid out once as lines of coloured runs.
class TextLayout {
public:
    struct TextBlock {
        int x_ = 0;
        int y_ = 0;
        std::string text_;
        int color_ = 0;
        int width_ = 0;
    };
    using Line = std::vector<TextBlock>;
    using ChangeColor = FunctionRef<int(int color)>;

    TextLayout(std::string_view text, int fontSize, int lineSpace, int color);

    int Step() const { return step_; }
    const std::vector<Line>& Lines() const { return blocks_; }

    /// Each line is anchored by its own width, the whole by its height.
    void Draw(Graphics& g, float x, float y, int anchor = 0) const;
    /// Only the lines that reach into the window from `by` to `by` + `bh`.
    void DrawBox(Graphics& g, float x, float y, float by, float bh, ChangeColor color = nullptr) const;
    /// `length` lines from line `index` on, without the line spacing.
    void DrawLine(Graphics& g, float x, float y, int index, int length) const;

private:
    void Parse(std::string_view text);
    bool RunCommand(std::string_view tag);
    void Measure();
    void DrawRuns(Graphics& g, const Line& line, float x, float y, ChangeColor color = nullptr) const;

    std::vector<Line> blocks_;
    Font font_;
    int step_;
    int lineSpace_;
    int color_;
};

}  // namespace kabbit::ext::util
