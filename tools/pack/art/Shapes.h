#pragma once

#include <string>

#include "pack/art/Picture.h"

/// Drawing primitives. A `paint` is one colour, or several that alternate as a checker; a `ramp` runs from dark to
/// light.
namespace kabbit::pack {

Picture Rectangle(const Box& box, const std::string& paint);
Picture Ellipse(const Box& box, const std::string& paint);
/// The rim of an ellipse between two angles, clockwise in degrees from "up".
Picture Arc(const Box& box, int from, int to, int thickness, const std::string& paint);
/// A line through the points.
Picture Polyline(const std::vector<Point>& points, int thickness, const std::string& paint);
Picture Polygon(const std::vector<Point>& points, const std::string& paint);
/// An ellipse lit from the top left.
Picture Ball(const Box& box, const std::string& ramp);
/// Bands of the colours from top to bottom, dithered where they meet.
Picture Gradient(const Box& box, const std::string& colours);
/// Hills that fill the box from below and dip by up to `depth`; the right edge joins the left.
Picture Ridge(const Box& box, int depth, int peaks, int seed, bool jagged, const std::string& paint);
Picture Tiled(const Box& box, const Picture& tile);
/// Copies of the pictures with their origins spread evenly over the box, lower ones in front.
Picture Scattered(const Box& box, int count, int seed, const std::vector<Picture>& pictures);
/// Rows of colour characters, from (0, 0).
Picture PixelMap(const std::vector<std::string>& rows);
/// Capitals and digits of 3x5 pixels, from (0, 0).
Picture Lettering(const std::string& text, char colour);

}  // namespace kabbit::pack
