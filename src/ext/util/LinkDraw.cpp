/*
 * Collects pieces of a row, each with its width, and draws them side by side as one anchored
 * block. The adding methods measure a piece and hand it to `Append`, which stores it and keeps the
 * running total that `Draw` needs for anchoring. `Draw` first fixes where each piece starts and
 * then lets it draw at an origin moved there. The pieces live in a `Storage` borrowed from a pool
 * for the lifetime of the row, so their buffers serve later rows.
 */
#include "ext/util/LinkDraw.h"

#include <cmath>
#include <string>
#include <vector>

#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Language.h"
#include "library/util/Numeric.h"

namespace kabbit::Lib {

/// One piece of a row. Each kind reads only its own fields, and pieces are reused so that `text` keeps its buffer.
struct LinkDraw::Piece {
    enum class Kind { Custom, Text, BoldText, Motion, Number, DigitText, Decimal };

    // Assigned as a whole when a piece is filled, so that fields not named there return to these
    // defaults instead of keeping values from an earlier row.
    struct Style {
        Kind kind = Kind::Custom;
        float x = 0;
        float y = 0;
        int color = 0;
        /// Of the shadow or the outline.
        int edgeColor = 0;
        int size = 0;
        // Not owned: the motion given to the adding method has to live until the row is drawn.
        const Motion* motion = nullptr;
        int anchor = 0;
        float scale = 1;
        int frame = 0;
        int layer = 0;
        std::int64_t number = 0;
        float decimal = 0;
        int length = 0;
    };

    void Draw(const Item& item) const;
    void DrawText(Graphics& g) const;

    float startX = 0;
    float w = 0;
    Style style;
    std::string text;
    // May be left over from an earlier use when the kind is not `Custom`, the only one that calls
    // it.
    Render render;
};

struct LinkDraw::Storage {
    /// Storage that no row is using.
    static std::vector<std::unique_ptr<Storage>>& Pool() {
        static std::vector<std::unique_ptr<Storage>> pool;
        return pool;
    }

    std::vector<Piece> pieces;
    /// How many of `pieces` belong to the row.
    int count = 0;
};

void LinkDraw::Piece::Draw(const Item& item) const {
    Graphics& g = item.g;
    const Style& s = style;
    switch (s.kind) {
    case Kind::Custom: render(item); break;
    case Kind::Text:
    case Kind::BoldText: DrawText(g); break;
    case Kind::Motion: DrawMotion(g, *s.motion, s.x, s.y, s.frame, s.layer, s.anchor, s.scale); break;
    case Kind::Number: DrawNum(g, *s.motion, s.number, s.x, s.y, 0, s.anchor, s.scale); break;
    case Kind::DigitText: DrawNum(g, *s.motion, text, s.x, s.y, 0, s.anchor, s.scale); break;
    case Kind::Decimal: DrawNumF(g, *s.motion, s.decimal, s.x, s.y, s.anchor, s.length, s.scale); break;
    }
}

void LinkDraw::Piece::DrawText(Graphics& g) const {
    g.PushColor(style.color);
    // Has to be tested before the edge colour, because an outline colour of 0 is still an outline,
    // while for plain text 0 means no shadow.
    if (style.kind == Kind::BoldText) {
        DrawStringBold(g, style.size, text, style.x, style.y, style.edgeColor);
    } else if (style.edgeColor != 0) {
        DrawShadowString(g, style.size, text, style.x, style.y, ANCHOR_LEFT, style.edgeColor);
    } else {
        DrawString(g, style.size, text, style.x, style.y);
    }
    g.PopColor();
}

LinkDraw::LinkDraw() {
    auto& pool = Storage::Pool();
    // A new storage is made only when all others are held by living rows.
    if (pool.empty()) pool.push_back(std::make_unique<Storage>());
    storage_ = std::move(pool.back());
    pool.pop_back();
}

// Leaves the source without storage, so it may only be destroyed; the destructor checks for that.
// It is defined here because `Storage` is incomplete in the header.
LinkDraw::LinkDraw(LinkDraw&&) noexcept = default;

LinkDraw::~LinkDraw() {
    if (!storage_) return;
    // Only the count is reset. The pieces stay, and with them the buffers of their texts.
    storage_->count = 0;
    Storage::Pool().push_back(std::move(storage_));
}

// Hands out the next piece, which may still hold the content of an earlier row, so the caller has
// to set its style. The reference is good only until the next call, which may grow the vector.
LinkDraw::Piece& LinkDraw::Append(float w) {
    if (storage_->count == std::ssize(storage_->pieces)) storage_->pieces.emplace_back();
    Piece& piece = storage_->pieces[storage_->count++];
    piece.w = w;
    allW_ += w;
    return piece;
}

LinkDraw& LinkDraw::AddText(Graphics& g, int color, int size, std::string_view text, float x, float y,
                            int shadowColor) {
    text = Language::TranslateView(text);
    Piece& piece = Append(StringWidth(g, size, text));
    piece.style = {.kind = Piece::Kind::Text, .x = x, .y = y, .color = color, .edgeColor = shadowColor, .size = size};
    piece.text = text;
    return *this;
}

LinkDraw& LinkDraw::AddTextBold(Graphics& g, int color, int boldColor, int size, std::string_view text, float x,
                                float y) {
    AddText(g, color, size, text, x, y, boldColor);
    // `AddText` has stored the outline colour as the edge colour, so changing the kind is enough.
    // The width remains that of the plain text, with nothing added for the outline.
    storage_->pieces[storage_->count - 1].style.kind = Piece::Kind::BoldText;
    return *this;
}

LinkDraw& LinkDraw::AddMotion(const Motion& motion, float x, float y, int frame, int layer, int ofsW, float scale,
                              int anchor) {
    Piece::Style& style =
        AppendSprites(motion.GetBoundingRect(frame).W * scale + ofsW, motion, x, y, anchor, scale).style;
    style.frame = frame;
    style.layer = layer;
    return *this;
}

LinkDraw& LinkDraw::AddNum(const Motion& motion, std::int64_t v, float x, float y, int anchor, float scale) {
    Piece::Style& style = AppendSprites(GetNumWidth(v, motion) * scale, motion, x, y, anchor, scale).style;
    style.kind = Piece::Kind::Number;
    style.number = v;
    return *this;
}

LinkDraw& LinkDraw::AddNum(const Motion& motion, std::string_view v, float x, float y, int anchor, float scale) {
    Piece& piece = AppendSprites(GetNumWidth(v, motion) * scale, motion, x, y, anchor, scale);
    piece.style.kind = Piece::Kind::DigitText;
    piece.text = v;
    return *this;
}

LinkDraw& LinkDraw::AddNumF(const Motion& motion, float v, float x, float y, int anchor, int length, float scale) {
    // Adds one cell for the decimal point and `length` cells for the decimals to those of the
    // whole part.
    const int cells = GetNumWidth(ToLong(v)) + 1 + length;
    // The decimal point overlaps its neighbours by a pixel each.
    const float w = GetNumWidth("", motion, 0, cells) * scale - 2;
    Piece::Style& style = AppendSprites(w, motion, x, y, anchor, scale).style;
    style.kind = Piece::Kind::Decimal;
    style.decimal = v;
    style.length = length;
    return *this;
}

LinkDraw::Piece& LinkDraw::AppendSprites(float w, const Motion& motion, float x, float y, int anchor, float scale) {
    Piece& piece = Append(w);
    piece.style = {.kind = Piece::Kind::Motion, .x = x, .y = y, .motion = &motion, .anchor = anchor, .scale = scale};
    return piece;
}

LinkDraw& LinkDraw::Add(float w, const Render& render) {
    Piece& piece = Append(w);
    // The default style has the kind `Custom`. With an empty renderer the piece draws nothing and
    // just takes up its width.
    piece.style = {};
    piece.render = render;
    return *this;
}

LinkDraw& LinkDraw::LastAddWidth(int w) {
    if (IsEmpty()) return *this;
    storage_->pieces[storage_->count - 1].w += w;
    // The total has to change along with the piece, or the anchoring would no longer match the
    // places of the pieces.
    allW_ += w;
    return *this;
}

bool LinkDraw::IsEmpty() const {
    return storage_->count == 0;
}

float LinkDraw::GetWidth(float margin) const {
    // Margins lie only between pieces: three pieces with a margin of 2 add 4.
    return allW_ + (storage_->count - 1) * margin;
}

RectF LinkDraw::Draw(Graphics& g, float x, float y, float h, int anchor, int margin, bool reverse) const {
    const float total = GetWidth(margin);
    AnchorPosF(x, y, total, h, anchor);

    const int count = storage_->count;
    float left = x;
    for (int i = 0; i < count; ++i) {
        // All starts are settled before anything is drawn, since `reverse` begins with the last
        // piece. From x = 10, widths of 8 and 6 with a margin of 2 start at 10 and 20, and the
        // total is 16.
        storage_->pieces[i].startX = left;
        left += storage_->pieces[i].w + margin;
    }
    for (int i = 0; i < count; ++i) {
        const int id = reverse ? count - 1 - i : i;
        const Piece& piece = storage_->pieces[id];
        // Truncated only here, so that fractions still add up in `left` and rounding does not
        // build up along the row: starts of 10.6 and 19.2 draw at 10 and 19.
        AddPushOrigin(g, std::trunc(piece.startX), std::trunc(y));
        piece.Draw({g, id, piece.w, h, total});
        PopOrigin(g);
    }
    return {x, y, total, h};
}

}  // namespace kabbit::Lib
