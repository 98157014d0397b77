#pragma once

#include "ext/util/LibRender.h"
#include "game/Get.h"

namespace kabbit::form {

/// A fortune card, which drops in rolled up and unfolds to show its prize.
class GachaItem {
public:
    GachaItem(const Get& get, int wait) : get_(get), wait_(wait) {}

    /// False once the card is shown.
    bool Update();
    /// (x, y) is the card's centre, and `boxH` the height that it falls from.
    void Draw(Graphics& g, float x, float y, float boxH) const;

private:
    void DrawUnfolding(Graphics& g, float left, float top, float boxH) const;
    void DrawShown(Graphics& g, float left, float top) const;

    Get get_;
    int wait_;
    int frame_ = 0;
    bool shown_ = false;
};

/// The title box and the darkened area below it, where the fortunes are drawn and their tickets listed. Returns the
/// area.
RectF DrawFortuneStall(Graphics& g, float slideX, Lib::FuncBox title, Lib::FuncBox content);
/// The content of a prize's row in the list of a drawing.
void DrawPrizeRow(Graphics& g, const Get& prize, float w, float h);

}  // namespace kabbit::form
