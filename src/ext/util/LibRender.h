#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Fwd.h"
#include "library/type/Rect.h"
#include "library/util/FunctionRef.h"

/// Drawing helpers on top of `Graphics`. UI thread only; none of them allocates.
///
/// An anchor of 0 is the top left. Anchoring shifts by the drawn size alone and ignores a sprite's own offset, so art
/// that is drawn anchored has its box at (0, 0). A frame of -1 is the motion's current one, a layer of -1 all of them.
namespace kabbit::Lib {

// Anchors and origins

/// Turns the anchored point (x, y) into the top left corner of a w by h box.
void AnchorPosF(float& x, float& y, float w, float h, int anchor);
void AnchorPos(int& x, int& y, int w, int h, int anchor);

void PushOrigin(Graphics& g, float x, float y);
/// Pushes the current origin moved by (x, y).
void AddPushOrigin(Graphics& g, float x, float y);
void PopOrigin(Graphics& g);

// Render modes. These are only recorded and change nothing on screen; to fade, use `Graphics::PushAlpha`.

void SetAlpha(Graphics& g, int alpha);
void PushAlpha(Graphics& g, int alpha);
void PushDarkAlpha(Graphics& g, int alpha);
void PopAlpha(Graphics& g);
void ClearAlpha(Graphics& g);

// Clipping

void PushClip(Graphics& g, float x, float y, float w, float h);
void PushClip(Graphics& g, const RectF& clip);
void PopClip(Graphics& g);

/// The part of (x, y, w, h) that lies inside the clip, if any.
std::optional<RectF> ClipAreaF(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h);
std::optional<Rect> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h);
/// The same against the current clip, in the caller's coordinates.
std::optional<RectF> ClipAreaF(Graphics& g, float x, float y, float w, float h);
std::optional<Rect> ClipArea(Graphics& g, float x, float y, float w, float h);

// Motions and sprites

/// Returns the rectangle that was drawn.
RectF DrawMotion(Graphics& g, const Motion& motion, float x, float y, int frame = -1, int layer = -1, int anchor = 0,
                 float scale = 1);
RectF DrawScaleMotion(Graphics& g, const Motion& motion, float x, float y, int frame, int layer, int anchor,
                      float scaleW, float scaleH);

/// The scaled forms land on whole pixels; the anchored one does not round.
void DrawSprite(Graphics& g, const ResourceManager& res, const Sprite& sp, float x, float y, float scaleW,
                float scaleH);
void DrawSprite(Graphics& g, Image& img, const Sprite& sp, float x, float y, float scaleW, float scaleH);
void DrawSprite(Graphics& g, Image& img, const Sprite& sp, float x, float y, int anchor = 0);

/// Switch the sprite's mirroring on and off around a draw.
void StartSprite(Graphics& g, const Sprite& sp);
void EndSprite(Graphics& g, const Sprite& sp);
int GetSpriteFlip(const Sprite& sp);

/// Draws cell (imgU, imgV) of a sheet whose cell (0, 0) is the motion's first sprite. A `flip` of 0 means the sprite's
/// own, and no `img` the sprite's own image.
void DrawMotionUV(Graphics& g, const Motion& motion, float ofsX, float ofsY, int imgU, int imgV, int flip = 0,
                  Image* img = nullptr, float scale = 1, int anchor = 0);
void DrawMotionUV(Graphics& g, const ResourceManager& res, int motion, float ofsX, float ofsY, int imgU, int imgV,
                  int flip = 0, Image* img = nullptr, float scale = 1, int anchor = 0);
void DrawScaleMotionUV(Graphics& g, const Motion& motion, float ofsX, float ofsY, int imgU, int imgV, int flip,
                       Image* img, float scaleW, float scaleH, int anchor = 0);

// Colours

void SetColor(Graphics& g, int red, int green, int blue, int alpha = 255);
/// {a, r, g, b}, each multiplied by `ratio` and capped at 255.
std::array<int, 4> GetColorSplitARGB(int color, float ratio = 1);
/// The colour at `frame` of a straight fade that takes `length` frames.
int BlendColor(int now, int next, int length, int frame);

/// A rectangle with a colour for each corner.
void FillRect(Graphics& g, float x, float y, float width, float height, int colorLT, int colorLB, int colorRT,
              int colorRB);
void FillVerticalRect(Graphics& g, float x, float y, float width, float height, int colorTop, int colorBottom);
void FillHorizontalRect(Graphics& g, float x, float y, float width, float height, int colorLeft, int colorRight);

// Digits

/// The frames of a digit motion that follow 0 to 9.
inline constexpr int GLYPH_POINT = 10;
inline constexpr int GLYPH_LV = 11;
inline constexpr int GLYPH_PLUS = 12;
inline constexpr int GLYPH_TIMES = 13;
inline constexpr int GLYPH_COLON = 14;
inline constexpr int GLYPH_SLASH = 15;
inline constexpr int GLYPH_MINUS = 16;

/// Where a number was drawn: its left, top and width.
struct NumArea {
    float X = 0;
    float Y = 0;
    float W = 0;
};

/// Draws digits and blanks. There is no sign glyph in a number: draw `GLYPH_MINUS` and the absolute value.
NumArea DrawNum(Graphics& g, const Motion& motion, std::string_view value, float px, float py, int padding = 0,
                int anchor = 0, float scale = 1);
NumArea DrawNum(Graphics& g, const Motion& motion, std::int64_t value, float x, float y, int padding = 0,
                int anchor = 0, float scale = 1);
/// With exactly `length` decimals. `scale` spreads the glyphs without enlarging them.
NumArea DrawNumF(Graphics& g, const Motion& motion, float value, float px, float py, int anchor = 0, int length = 1,
                 float scale = 1);
/// `DrawNumF` from row `color` of the damage sheet.
NumArea DrawDamageNum(Graphics& g, int color, float value, float px, float py, int anchor = 0, int length = 1,
                      float scale = 1);

/// M:SS, or H:MM:SS from one hour on. Without a motion, in the blue digits.
void DrawTime(Graphics& g, std::int64_t sec, float x, float y, int anchor = 0);
void DrawTime(Graphics& g, std::int64_t sec, float x, float y, int anchor, const Motion& motion);

/// The number of digits, not counting a sign.
int GetNumWidth(std::int64_t num);
/// The width in pixels when at least `length` cells are kept.
int GetNumWidth(std::int64_t num, const Motion& motion, int padding = 0, int length = 0);
int GetNumWidth(std::string_view num, const Motion& motion, int padding = 0, int length = 0);

// Boxes, gauges and scroll bars

/// Draws the inside of a box, with the origin at its top left corner.
using FuncBox = FunctionRef<void(float w, float h)>;

/// Stretches a left cap, middle and right cap (frames 0 to 2) to `width`; a `height` of -1 is their own. Narrower than
/// its caps, it is drawn only with `mini`.
RectF DrawWide(Graphics& g, const Motion& motion, float x, float y, float width, int anchor = 0, float scale = 1,
               int layer = 0, int height = -1, FuncBox func = nullptr, bool mini = false);

/// Anchors a box and hands it to `box`; draws nothing itself.
RectF DrawBox(Graphics& g, float x, float y, float w, float h, FuncBox box, int anchor = 0);

/// A gauge (layer 0) with its bar (layer 1) filled to `ratio` percent.
void DrawMater(Graphics& g, const Motion& motion, int ratio, int x, int y);

/// Scroll bars for positions 0 to `maximum`, of which `largeChange` are in view from `value` on. The vertical ones
/// return the thumb's top and length.
std::array<int, 2> FillVerticalScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange);
std::array<int, 2> DrawVerticalScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange);
void FillHorizontallScroll(Graphics& g, float x, float y, float w, int value, int maximum, int largeChange);
void DrawHorizontallScroll(Graphics& g, float x, float y, float w, int value, int maximum, int largeChange);
/// The vertical bar in a wooden frame.
void DrawSlipScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange);

}  // namespace kabbit::Lib
