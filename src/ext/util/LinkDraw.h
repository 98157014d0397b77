#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "Fwd.h"
#include "library/type/Rect.h"

namespace kabbit::Lib {

/// A row of icons, numbers and texts that is anchored as one block:
///
///     Lib::LinkDraw().AddMotion(icon).AddNum(R::Com::NumWhite(), price).Draw(g, x, y, 10, ANCHOR_RIGHT, 2);
///
/// The x and y given with a piece are offsets from its own place in the row. Build and draw a row within one frame, on
/// the UI thread; its storage is pooled, so that allocates nothing.
class LinkDraw {
public:
    /// What a custom piece is told while it draws at its own origin.
    struct Item {
        Graphics& g;
        /// Its index in the row.
        int id;
        float w;
        /// The row's height, and its width with the margins.
        float h;
        float allW;
    };
    /// A copy of a lambda, kept without allocating. It may capture a few references, pointers and numbers.
    class Render {
    public:
        Render(std::nullptr_t = nullptr) {}
        template <std::invocable<const Item&> F>
        Render(F draw) : call_([](const void* closure, const Item& item) { (*static_cast<const F*>(closure))(item); }) {
            static_assert(sizeof(F) <= CAPACITY, "capture large values by reference");
            static_assert(std::is_trivially_copy_constructible_v<F>, "capture objects by reference");
            new (closure_.data()) F(draw);
        }

        void operator()(const Item& item) const {
            if (call_) call_(closure_.data(), item);
        }

    private:
        static constexpr std::size_t CAPACITY = 64;

        void (*call_)(const void* closure, const Item& item) = nullptr;
        alignas(std::max_align_t) std::array<std::byte, CAPACITY> closure_{};
    };

    LinkDraw();
    ~LinkDraw();
    LinkDraw(LinkDraw&&) noexcept;

    /// Texts are translated before they are measured. A `shadowColor` of 0 means no shadow.
    LinkDraw& AddText(Graphics& g, int color, int size, std::string_view text, float x = 0, float y = 0,
                      int shadowColor = 0);
    LinkDraw& AddTextBold(Graphics& g, int color, int boldColor, int size, std::string_view text, float x = 0,
                          float y = 0);
    /// `ofsW` is added to the piece's width.
    LinkDraw& AddMotion(const Motion& motion, float x = 0, float y = 0, int frame = 0, int layer = -1, int ofsW = 0,
                        float scale = 1, int anchor = 0);
    LinkDraw& AddNum(const Motion& motion, std::int64_t v, float x = 0, float y = 0, int anchor = 0, float scale = 1);
    LinkDraw& AddNum(const Motion& motion, std::string_view v, float x = 0, float y = 0, int anchor = 0,
                     float scale = 1);
    LinkDraw& AddNumF(const Motion& motion, float v, float x = 0, float y = 0, int anchor = 0, int length = 1,
                      float scale = 1);

    /// A custom piece, or a gap when there is no renderer.
    LinkDraw& Add(float w, const Render& render = nullptr);
    /// A custom piece drawn by `render(w, rowHeight)`.
    template <std::invocable<float, float> Render2>
    LinkDraw& Add(float w, Render2 render) {
        return Add(w, Render([render](const Item& item) { render(item.w, item.h); }));
    }
    template <class AnyRender>
    LinkDraw& Add(bool skip, float w, AnyRender render) {
        return skip ? *this : Add(w, render);
    }

    LinkDraw& LastAddWidth(int w);

    bool IsEmpty() const;
    /// Without margins.
    float Width() const { return allW_; }
    float GetWidth(float margin) const;

    /// `reverse` keeps the places but draws from the last piece to the first, so that earlier ones lie on top.
    RectF Draw(Graphics& g, float x, float y, float h, int anchor = 0, int margin = 0, bool reverse = false) const;

private:
    struct Piece;
    struct Storage;

    Piece& Append(float w);
    Piece& AppendSprites(float w, const Motion& motion, float x, float y, int anchor, float scale);

    std::unique_ptr<Storage> storage_;
    float allW_ = 0;
};

}  // namespace kabbit::Lib
