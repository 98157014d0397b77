/*
 * Turns quads, triangles and labels into batched GL draw calls. Each request picks a state through
 * `Select`, which flushes the waiting vertices if the state differs, and then adds its own to
 * `batch_`; `Flush` sets GL up for the state and draws. Clipping goes through the stencil: marks
 * write 1, clipped programs draw only where it is 1, and clears write 0. `BeginFrame` has to come
 * first, since it sets the size that positions are scaled by, and `EndFrame` draws what is still
 * waiting.
 */
#include "platform/common/GlPainter.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "library/util/Utf8.h"

namespace kabbit::platform {
namespace {

/// A software driver keeps tens of kilobytes for each draw call until it has painted it, which comes to 50 MB in a
/// crowded battle. Waiting for it this often keeps that small; a graphics card is never waited for.
constexpr int SOFTWARE_CALLS_IN_FLIGHT = 32;

bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

bool SamePlace(const Quad& a, const Quad& b) {
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const Vertex& p, const Vertex& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

GlPainter::GlPainter() : software_(IsSoftwareDriver()) {
    // All shaders are built by now, and the compiler's tables take megabytes.
    glReleaseShaderCompiler();
    glEnable(GL_BLEND);
    // The frame stays opaque, or a compositor would let the desktop show through it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_DITHER);
    for (const auto attribute : {GlShader::POSITION, GlShader::TEX_COORD, GlShader::COLOR}) {
        glEnableVertexAttribArray(attribute);
    }
}

void GlPainter::BeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    batch_.clear();
    marks_.clear();
    stencilMarked_ = false;
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    // `glClear` obeys the colour mask, which is still off if the last draw call wrote to the
    // stencil.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlPainter::EndFrame() {
    Flush();
    // Textures go only after the flush, since waiting vertices may still use them.
    std::erase_if(uploads_, [](const auto& entry) {
        const bool gone = entry.second.picture.expired();
        if (gone) glDeleteTextures(1, &entry.second.texture);
        return gone;
    });
}

Bitmap GlPainter::ReadPixels() const {
    Bitmap frame = Bitmap::Blank(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    // GL gives the bottom row first.
    const auto row = [&](int y) { return frame.rgba.begin() + y * width_ * Bitmap::BYTES_PER_PIXEL; };
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return frame;
}

void GlPainter::DrawQuad(Program program, const std::shared_ptr<const Picture>& picture, const Quad& quad) {
    // Skipping a repeated mark also avoids state changes: mark A, shape, mark A, shape takes one
    // call for the mark and one for both shapes.
    if (program == Program::Clip && !IsNewMark(quad)) return;
    if (program == Program::StencilClear && !stencilMarked_) return;
    Select(program, picture);
    Append(quad);

    const Quad screen{{{0, 0}, {1.0f * width_, 0}, {1.0f * width_, 1.0f * height_}, {0, 1.0f * height_}}};
    // Only a clear of the whole screen proves the stencil empty. After a smaller one the flag
    // stays set, so later clears are still drawn.
    if (program == Program::StencilClear && SamePlace(quad, screen)) stencilMarked_ = false;
}

void GlPainter::DrawTriangles(Program program, const std::shared_ptr<const Picture>& picture,
                              std::span<const Vertex> vertices) {
    Select(program, picture);
    batch_.insert(batch_.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
}

void GlPainter::DrawLabel(PixelFont& font, const Label& label) {
    if (label.size <= 0) return;
    const float scale = static_cast<float>(label.size) / PixelFont::SIZE;
    // With a factor below 1 the shader's ramp would never reach the middle of an atlas pixel; at 1
    // it is plain linear filtering.
    Select({&text_, atlas_.GlTexture(), Stencil::Ignore, std::max(scale, 1.0f)});

    const float left = std::round(label.x);
    float top = std::round(label.y);
    int pen = 0;
    for (std::size_t offset = 0; offset < label.text.size();) {
        const char32_t character = Utf8::Next(label.text, offset);
        if (character == U'\n') {
            pen = 0;
            top += label.size;
            continue;
        }
        const Glyph& glyph = font.GlyphOf(character);
        // Starting each on a whole pixel makes a character look the same wherever it stands.
        if (glyph.width > 0) DrawGlyph(glyph, left + std::round(pen * scale), top, scale, label);
        pen += glyph.advance;
    }
}

void GlPainter::DrawGlyph(const Glyph& glyph, float x, float y, float scale, const Label& label) {
    const float inkX = x + glyph.left * scale;
    const float inkY = y + glyph.top * scale;
    // The quad grows to whole screen pixels. At a scale of 1 or more this adds less than one atlas
    // pixel on each side, which falls on the cell's blank border.
    float left = std::floor(inkX);
    float top = std::floor(inkY);
    float right = std::ceil(inkX + glyph.width * scale);
    float bottom = std::ceil(inkY + glyph.height * scale);
    if (const auto& clip = label.clip) {
        left = std::max(left, clip->x);
        top = std::max(top, clip->y);
        right = std::min(right, clip->x + clip->width);
        bottom = std::min(bottom, clip->y + clip->height);
    }
    if (left >= right || top >= bottom) return;

    const GlyphAtlas::Spot* spot = atlas_.Place(glyph);
    // The atlas is full. Waiting vertices point at cells that are about to be overwritten, so they
    // are drawn first; the state stays selected for the rest of the label.
    if (!spot) {
        Flush();
        atlas_.Clear();
        spot = atlas_.Place(glyph);
    }
    // Maps a screen corner back into the atlas, so a clipped glyph is cut off and not squeezed.
    // With ink at 10 and a scale of 2, a left edge clipped to 14 samples 2 pixels into the glyph.
    const auto corner = [&](float cornerX, float cornerY) {
        return Vertex{cornerX, cornerY, spot->x + (cornerX - inkX) / scale, spot->y + (cornerY - inkY) / scale,
                      label.color};
    };
    Append({corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)});
}

void GlPainter::Select(Program program, const std::shared_ptr<const Picture>& picture) {
    if (program == Program::Clip) {
        stencilMarked_ = true;
        Select({&flat_, 0, Stencil::Mark});
    } else if (program == Program::StencilClear) {
        marks_.clear();
        Select({&flat_, 0, Stencil::Clear});
    } else {
        const bool clipped = program == Program::ClipShape || program == Program::ClipTexture;
        const bool textured = picture && (program == Program::Texture || program == Program::ClipTexture);
        Select({textured ? &textured_ : &flat_, textured ? TextureOf(picture) : 0,
                clipped ? Stencil::Test : Stencil::Ignore});
    }
}

void GlPainter::Select(const State& state) {
    if (state == state_) return;
    Flush();
    state_ = state;
}

// Uploads a picture on first use and returns the same texture after that. An upload changes GL's
// bound texture while vertices may be waiting, so `Flush` has to bind its own.
unsigned GlPainter::TextureOf(const std::shared_ptr<const Picture>& picture) {
    Upload& upload = uploads_[picture.get()];
    if (upload.texture == 0) {
        const Bitmap bitmap = picture->Decode();
        const GLint filter = picture->filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
        upload = {picture, CreateGlTexture(GL_RGBA, bitmap.width, bitmap.height, bitmap.rgba.data(), filter)};
    }
    return upload.texture;
}

bool GlPainter::IsNewMark(const Quad& quad) {
    if (std::any_of(marks_.rbegin(), marks_.rend(), [&](const Quad& mark) { return SamePlace(mark, quad); })) {
        return false;
    }
    marks_.push_back(quad);
    return true;
}

void GlPainter::Append(const Quad& quad) {
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // quad in order.
    batch_.insert(batch_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void GlPainter::ApplyStencil() const {
    const bool writes = state_.stencil == Stencil::Mark || state_.stencil == Stencil::Clear;
    glColorMask(!writes, !writes, !writes, !writes);
    if (state_.stencil == Stencil::Ignore) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Marks and clears pass everywhere and replace the value with 1 or 0, so overlapping marks add
    // up to their union. A test passes where the value is 1 and leaves it alone.
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, state_.stencil == Stencil::Clear ? 0 : 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void GlPainter::Flush() {
    if (batch_.empty()) return;
    state_.shader->Use(width_, height_, state_.textScale);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    ApplyStencil();
    // GL reads straight from `batch_`, which must stay unchanged until `glDrawArrays` returns.
    const Vertex& first = batch_.front();
    glVertexAttribPointer(GlShader::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(GlShader::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(GlShader::COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    ++drawCalls_;
    if (software_ && drawCalls_ % SOFTWARE_CALLS_IN_FLIGHT == 0) glFinish();
}

}  // namespace kabbit::platform
