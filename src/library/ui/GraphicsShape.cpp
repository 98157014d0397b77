/*
 * Draws coloured shapes by turning game coordinates into screen corners and handing quads or
 * triangles to a material. Rectangles, outlines, lines and polygons first mark the top clip in the
 * stencil through FillStencil, then draw with the material GetMaterial picks, which heeds the
 * marks while a clip is set. Marks add up until GLClear, so the order of marking and drawing
 * matters. FillArc marks nothing, which lets ClipArk use it to write a sector into the stencil
 * itself.
 */
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "library/graphics/MaterialManager.h"
#include "library/graphics/Vertices.h"
#include "library/ui/Graphics.h"
#include "platform/Host.h"

namespace kabbit::library::ui {
namespace {

/// Screen pixels added to a filled rectangle, so that neighbours leave no seam at fractional scales.
constexpr float SEAM_OVERLAP = 0.005f;
constexpr float MIN_LINE_LENGTH = 0.00001f;
constexpr int FULL_TURN = 360;
// Degrees covered by one triangle of an arc, so a whole ellipse takes 45 triangles.
constexpr int ARC_STEP = 8;

/// Leaves a full turn as it is, so that 0 to 360 is a whole ellipse.
int NormalizeAngle(int degrees) {
    // 450 becomes 90, 720 becomes 0 and -90 becomes 270.
    if (degrees > FULL_TURN) return degrees % FULL_TURN;
    return degrees < 0 ? (degrees + FULL_TURN) % FULL_TURN : degrees;
}

const Material& ClipMaterial() {
    return MaterialManager::GetInstance().GetMaterial(nullptr, false, true, false);
}

}  // namespace

const Material& Graphics::GetMaterial(const Image* image) const {
    // IsClip is also true inside ClipArk, so drawing there is held to the sector even with no
    // rectangle pushed.
    return MaterialManager::GetInstance().GetMaterial(image, IsClip(), false, false);
}

void Graphics::SetVertexQuads(const Material& material, const RectF& screen) const {
    material.DrawQuad(MakeQuad(GetRectVertext(screen.X, screen.Y, screen.W, screen.H), GetRenderColor()));
}

void Graphics::FillStencil() {
    // HasRectClip is false inside ClipArk. Marking the rectangle there would add it to the sector,
    // and shapes would show outside the sector.
    if (HasRectClip()) SetVertexQuads(ClipMaterial(), ScreenClip());
}

void Graphics::FillStencil(float x, float y, float w, float h) {
    // The rectangle is already in screen pixels, so neither origin nor scale is applied.
    SetVertexQuads(ClipMaterial(), {x, y, w, h});
}

void Graphics::GLClear() {
    const platform::Renderer& renderer = platform::CurrentHost().GetRenderer();
    SetVertexQuads(MaterialManager::GetInstance().GetMaterial(nullptr, false, false, true),
                   {0, 0, renderer.ScreenWidth(), renderer.ScreenHeight()});
}

void Graphics::ClipArk(float x, float y, float w, float h, int start, int end, FuncClipArk func) {
    // Earlier marks must go first, or func could also draw wherever an old clip was marked.
    GLClear();
    FillArc(x, y, w, h, start, end, &ClipMaterial());
    dummyClip_ = true;
    func();
    dummyClip_ = false;
}

void Graphics::FillRect(float x, float y, float w, float h) {
    // An empty or negative size draws nothing and marks no clip either.
    if (w <= 0 || h <= 0) return;
    FillStencil();
    const RectF box = ToScreen(x, y, w, h);
    SetVertexQuads(GetMaterial(nullptr), {box.X, box.Y, box.W + SEAM_OVERLAP, box.H + SEAM_OVERLAP});
}

void Graphics::DrawRect(float x, float y, float w, float h) {
    FillStencil();
    const Material& material = GetMaterial(nullptr);
    const RectF box = ToScreen(x, y, w, h);
    const float thickness = RenderScale();
    // The four strips meet without overlapping, so a translucent colour is not laid on twice at
    // the corners. For w = 10 and h = 5 at a render scale of 2, the right strip spans x 20 to 22
    // and y 0 to 12, which makes the outline 22 by 12 screen pixels.
    SetVertexQuads(material, {box.X, box.Y, box.W, thickness});
    SetVertexQuads(material, {box.X, box.Bottom(), box.W, thickness});
    SetVertexQuads(material, {box.X, box.Y + thickness, thickness, box.H - thickness});
    SetVertexQuads(material, {box.Right(), box.Y, thickness, box.H + thickness});
}

void Graphics::FillPolygon(std::span<const float> vertex, std::span<const int> index) {
    FillTriangles(vertex, {}, index);
}

void Graphics::FillPolygon(std::span<const float> vertex, std::span<const int> color, std::span<const int> index) {
    FillTriangles(vertex, color, index);
}

void Graphics::FillTriangles(std::span<const float> vertex, std::span<const int> color, std::span<const int> index) {
    FillStencil();
    const Material& material = GetMaterial(nullptr);
    std::array<platform::Vertex, 3> triangle;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const auto n = static_cast<std::size_t>(index[i]);
        // A negative index turns into a huge unsigned number, so this check catches it too.
        // Triangles completed before a bad index have been drawn by then.
        if (n >= vertex.size() / 3 || (!color.empty() && n >= color.size())) throw std::out_of_range("no such vertex");
        // GetRenderColor below reads this colour, which is how the blend colour and alpha reach
        // each vertex.
        if (!color.empty()) SetColor(color[n]);

        platform::Vertex& corner = triangle[i % 3];
        corner = {.x = vertex[n * 3], .y = vertex[n * 3 + 1], .color = ToHostColor(GetRenderColor())};
        SetDrawPos(corner.x, corner.y);
        // Every third index completes a triangle; one or two left over at the end draw nothing.
        if (i % 3 == 2) material.DrawTriangles(triangle);
    }
}

void Graphics::FillArc(float x, float y, float w, float h, int start, int end, const Material* material) {
    // Sorting means a sector can't run across the top: 350 to 10 covers the 340 degrees from 10 to
    // 350. Equal angles draw nothing.
    const int from = std::min(NormalizeAngle(start), NormalizeAngle(end));
    const int to = std::max(NormalizeAngle(start), NormalizeAngle(end));
    if (!material) material = &GetMaterial(nullptr);

    const RectF box = ToScreen(x, y, w, h);
    const float radiusX = box.W / 2;
    const float radiusY = box.H / 2;
    const platform::Vertex center{.x = box.X + radiusX, .y = box.Y + radiusY, .color = ToHostColor(GetRenderColor())};
    const auto pointAt = [&](int degrees) {
        // Cosine and sine count from the right, and y grows downward, so taking off 90 puts 0 at
        // the top and 90 at the right.
        const double radians = (degrees - 90) * std::numbers::pi / 180;
        platform::Vertex point = center;
        point.x = static_cast<float>(center.x + std::cos(radians) * radiusX);
        point.y = static_cast<float>(center.y + std::sin(radians) * radiusY);
        return point;
    };

    // The second corner is a placeholder that the loop overwrites. Each step reuses the last rim
    // point: 0 to 20 gives 0-8, 8-16 and 16-20.
    std::array triangle = {center, center, pointAt(from)};
    for (int angle = from; angle < to; angle += ARC_STEP) {
        triangle[1] = triangle[2];
        triangle[2] = pointAt(std::min(angle + ARC_STEP, to));
        material->DrawTriangles(triangle);
    }
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
    // Both end pixels count: (2,5) to (6,5) fills 5 by 1. From 6 back to 2 the width is -3, and
    // FillRect draws nothing.
    if (lineWidth == 1 && (x1 == x2 || y1 == y2)) return FillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);

    SetDrawPos(x1, y1);
    SetDrawPos(x2, y2);
    const float length = std::hypot(x2 - x1, y2 - y1);
    // A line without length has no direction; zero normals avoid the division and shrink the quad
    // to a point.
    const float normalX = length > MIN_LINE_LENGTH ? (y2 - y1) / length : 0;
    const float normalY = length > MIN_LINE_LENGTH ? (x1 - x2) / length : 0;
    const float thickness = RenderScale() * lineWidth;
    // Whole pixels go behind the line and the rest ahead: a thickness of 3 splits into 1 and 2.
    // For a line running right, ahead is upward on the screen.
    const float behind = std::trunc(thickness / 2);
    const float ahead = thickness - behind;
    const Corners corners = {{
        {x1 - behind * normalX, y1 - behind * normalY},
        {x2 - behind * normalX, y2 - behind * normalY},
        {x2 + ahead * normalX, y2 + ahead * normalY},
        {x1 + ahead * normalX, y1 + ahead * normalY},
    }};
    FillStencil();
    GetMaterial(nullptr).DrawQuad(MakeQuad(corners, GetRenderColor()));
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
    // The rectangles go first: they mark the clip, which the arcs don't.
    const float d = 2 * r;
    // A 20 by 10 box with r = 3 gets sides of 3 by 4 around a middle of 14 by 10.
    FillRect(x, y + r, r, height - d);
    FillRect(x + r, y, width - d, height);
    FillRect(x + width - r, y + r, r, height - d);
    // This relies on NormalizeAngle keeping 360; as 0 it would turn the quarter into the other
    // three.
    FillArc(x, y, d, d, 270, 360);
    FillArc(x + width - d, y, d, d, 0, 90);
    FillArc(x + width - d, y + height - d, d, d, 90, 180);
    FillArc(x, y + height - d, d, d, 180, 270);
}

}  // namespace kabbit::library::ui
