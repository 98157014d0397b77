/*
 * Places and draws icons from a sheet whose first sprite gives the size of every cell. IconBox
 * yields the target box that DrawIconCell then fills.
 */
#include "data/IconSheet.h"

#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"

namespace kabbit::data {

RectF IconBox(const Motion& sheet, float x, float y, int anchor, float scale) {
    const Sprite cell = sheet.GetSprite(0, 0).value();
    RectF box(x, y, cell.W * scale, cell.H * scale);
    Lib::AnchorPosF(box.X, box.Y, box.W, box.H, anchor);
    return box;
}

void DrawIconCell(Graphics& g, const Motion& sheet, int u, int v, const RectF& box) {
    const Sprite cell = sheet.GetSprite(0, 0).value();
    Image& image = sheet.GetManager()->GetImage(cell.TexId);
    // The source corner is counted in whole cells: with cells of 32 by 32, (2, 1) starts at pixel
    // (64, 32).
    g.DrawScaledImage(image, box.X, box.Y, box.W, box.H, u * cell.W, v * cell.H, cell.W, cell.H);
}

}  // namespace kabbit::data
