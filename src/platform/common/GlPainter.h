#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"
#include "platform/common/Bitmap.h"
#include "platform/common/GlShader.h"
#include "platform/common/GlyphAtlas.h"

namespace kabbit::platform {

/// A texture's source. It stays encoded, since the driver keeps the pixels and the file is far smaller.
struct Picture {
    /// A single clear pixel when the file can't be decoded.
    Bitmap Decode() const { return Bitmap::Decode(encoded).value_or(Bitmap::Blank(1, 1)); }

    Bytes encoded;
    Filter filter = Filter::Point;
};

/// Draws with OpenGL ES 2 into the current context, which must outlive it. Consecutive primitives in the same state
/// are one draw call.
class GlPainter {
public:
    GlPainter();

    /// Starts from opaque black with a clear stencil.
    void BeginFrame(int width, int height);
    void EndFrame();
    /// What has been drawn, opaque. Call it between `EndFrame` and the buffer swap.
    Bitmap ReadPixels() const;
    /// Since `BeginFrame`.
    int DrawCalls() const { return drawCalls_; }

    void DrawQuad(Program program, const std::shared_ptr<const Picture>& picture, const Quad& quad);
    void DrawTriangles(Program program, const std::shared_ptr<const Picture>& picture,
                       std::span<const Vertex> vertices);
    void DrawLabel(PixelFont& font, const Label& label);

private:
    enum class Stencil { Ignore, Test, Mark, Clear };

    /// What the primitives of one draw call share.
    struct State {
        const GlShader* shader = nullptr;
        unsigned texture = 0;
        Stencil stencil = Stencil::Ignore;
        float textScale = 0;
        bool operator==(const State&) const = default;
    };
    struct Upload {
        /// Keeps the picture's address from being reused for as long as it is a key.
        std::weak_ptr<const Picture> picture;
        unsigned texture = 0;
    };

    void Select(Program program, const std::shared_ptr<const Picture>& picture);
    void Select(const State& state);
    unsigned TextureOf(const std::shared_ptr<const Picture>& picture);
    bool IsNewMark(const Quad& quad);
    void DrawGlyph(const Glyph& glyph, float x, float y, float scale, const Label& label);
    void Append(const Quad& quad);
    void ApplyStencil() const;
    void Flush();

    bool software_;
    GlShader flat_{GlShader::Kind::Flat};
    GlShader textured_{GlShader::Kind::Textured};
    GlShader text_{GlShader::Kind::Text};
    GlyphAtlas atlas_;
    std::unordered_map<const Picture*, Upload> uploads_;

    int width_ = 0;
    int height_ = 0;
    State state_;
    std::vector<Vertex> batch_;
    int drawCalls_ = 0;
    bool stencilMarked_ = false;
    /// The quads marked since the stencil was last cleared. The game marks its clip before every primitive.
    std::vector<Quad> marks_;
};

}  // namespace kabbit::platform
