/*
 * Shows drawn prizes, as cards that fall and unfold and as rows of a list. A GachaItem waits,
 * falls as a rolled paper, unfolds and then stays open; Update moves it through these phases and
 * Draw picks the picture for the current one. Both must be driven by the same counters, which is
 * why the drawing derives its positions from `frame_`. The free functions draw the stall around
 * the cards and the rows of the list.
 */
#include "form/parts/GachaItem.h"

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/TerrainModel.h"
#include "form/SubForm.h"
#include "form/parts/Prices.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/graph/Graph.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int STALL_WIDTH = 240;
constexpr int STALL_HEIGHT = 132;
constexpr int TITLE_HEIGHT = 20;
constexpr int CARD_SIZE = 40;
constexpr int ROLLED_HEIGHT = 10;
constexpr int BAR_HEIGHT = 10;
constexpr int BORDER = 2;
constexpr int FALL_FRAMES = 10;
constexpr int UNFOLD_FRAMES = 10;
constexpr int ROW_TEXT_SIZE = 10;
constexpr int ROW_NAME_LEFT = 52;

void DrawFigure(Graphics& g, const Get& prize, float x, float foot, float scale) {
    // For a figure, `value_` holds the kind of picture and `id_` is looked up in the table of that
    // kind. Kinds not named here are looked up among the Auren.
    switch (prize.value_) {
    case Get::PICTURE_UNIT: Xls::FighterModelList()[prize.id_].DrawSample(g, x, foot, 0, scale); break;
    case Get::PICTURE_ENEMY: Xls::EnemyModelList()[prize.id_].Draw(g, x, foot, scale); break;
    case Get::PICTURE_TERRAIN: Xls::TerrainModelList()[prize.id_].Draw(g, x, foot, scale); break;
    default: Xls::AurenList()[prize.id_].Draw(g, x, foot, ANCHOR_CENTER | ANCHOR_BOTTOM, scale, false); break;
    }
}

// Has to split the kinds as DrawFigure does, or a name would come from a different table than its
// picture.
std::string FigureName(const Get& prize) {
    switch (prize.value_) {
    case Get::PICTURE_UNIT: return Xls::FighterModelList()[prize.id_].Name();
    case Get::PICTURE_ENEMY: return Xls::EnemyModelList()[prize.id_].Name();
    case Get::PICTURE_TERRAIN: return Xls::TerrainModelList()[prize.id_].name_;
    default: return Xls::AurenList()[prize.id_].name_;
    }
}

/// A card's outline with the bar in its rank's colour at the foot.
void DrawPaper(Graphics& g, int rare, float left, float top, float h, float barH) {
    g.SetColor(Gacha::RARE_COLOR.at(rare));
    // The bar stays inside the border: a full card of 40 with a bar of 10 has it from 28 to 38,
    // where DrawShown puts the rank.
    g.FillRect(left + BORDER, top + h - BORDER - barH, CARD_SIZE - 2 * BORDER, barH);
    g.SetColor(colors::WHITE);
    g.DrawRect(left, top, CARD_SIZE - 1, h - 1);
}

}  // namespace

// Returns true while the card is still busy. With `wait_` at 3, two calls just wait and the third
// takes the first step of the fall.
bool GachaItem::Update() {
    if (--wait_ > 0) return true;
    if (shown_) return false;
    // Tested for equality, so the sound plays once, as the paper lands.
    if (++frame_ == FALL_FRAMES) AppData::GetInstance().PlaySe(R::Sound::SND_SE_GET3);
    // Becomes true at frame 21, one after the card has fully unfolded at 20. That call still
    // returns true; the next returns false.
    shown_ = frame_ > FALL_FRAMES + UNFOLD_FRAMES;
    return true;
}

void GachaItem::Draw(Graphics& g, float x, float y, float boxH) const {
    if (wait_ > 0) return;
    // Turns the centre into the top left corner that both drawing methods expect: (100, 60)
    // becomes (80, 40).
    Lib::AnchorPosF(x, y, CARD_SIZE, CARD_SIZE, CENTRED);
    if (shown_) {
        DrawShown(g, x, y);
    } else {
        DrawUnfolding(g, x, y, boxH);
    }
}

void GachaItem::DrawUnfolding(Graphics& g, float left, float top, float boxH) const {
    if (frame_ <= FALL_FRAMES) {
        // The roll falls from `boxH` above its place to 10 above it, ending with its foot on the
        // card's top edge.
        DrawPaper(g, get_.rare_, left, top - Graph::Easing(boxH, ROLLED_HEIGHT, FALL_FRAMES, frame_, 0), ROLLED_HEIGHT,
                  ROLLED_HEIGHT - 2 * BORDER);
        return;
    }
    const int frame = frame_ - FALL_FRAMES;
    // Goes on where the fall ended, 10 high and 10 above the place. The top moves down by 10 while
    // the height grows to 40, so there is no jump between the phases.
    DrawPaper(g, get_.rare_, left, top - Graph::Easing(ROLLED_HEIGHT, 0, UNFOLD_FRAMES, frame, 0),
              Graph::Easing(ROLLED_HEIGHT, CARD_SIZE, UNFOLD_FRAMES, frame, 0), BAR_HEIGHT);
}

void GachaItem::DrawShown(Graphics& g, float left, float top) const {
    const float x = left + CARD_SIZE / 2;
    const float barTop = top + CARD_SIZE - BORDER - BAR_HEIGHT;
    DrawPaper(g, get_.rare_, left, top, CARD_SIZE, BAR_HEIGHT);
    // The rank is written in a changed shade of its colour, as the bar behind it has the plain
    // one.
    const auto [alpha, red, green, blue] = Lib::GetColorSplitARGB(Gacha::RARE_COLOR.at(get_.rare_), 0.5f);
    Lib::DrawStringBold(g, 8, Gacha::RARE_LIST.at(get_.rare_), x, barTop + BAR_HEIGHT / 2,
                        Graphics::GetColorOfRGB(red, green, blue), CENTRED);

    // About the middle of the space above the bar. Figures don't use it: they stand on the bar's
    // top edge.
    const float middle = top + 16;
    switch (get_.type_) {
    case Get::TYPE_ITEM: Xls::ItemDataList()[get_.id_].Draw(g, x, middle, CENTRED); break;
    case Get::TYPE_EQUIP: Xls::EquipDataList()[get_.id_].Draw(g, x, middle, CENTRED); break;
    case Get::TYPE_PICTURE: DrawFigure(g, get_, x, barTop, 1); break;
    default: DrawCoin(g, x, middle, CENTRED); break;
    }
}

RectF DrawFortuneStall(Graphics& g, float slideX, Lib::FuncBox title, Lib::FuncBox content) {
    const float x = GameView::GetInstance().GameWidth / 2 + slideX;
    // One wider for its shadow.
    SubForm::DrawBox(g, x, 2, STALL_WIDTH + 1, TITLE_HEIGHT, title, ANCHOR_CENTER);
    // The shade goes under the content, so it darkens the background and not the cards.
    const auto darkened = [&](float w, float h) {
        g.SetColor(0, 0, 0, 96);
        g.FillRect(0, 0, w, h);
        content(w, h);
    };
    // The title box ends at 22, so starting at 24 leaves a gap of 2.
    return Lib::DrawBox(g, x, TITLE_HEIGHT + 4, STALL_WIDTH, STALL_HEIGHT, darkened, ANCHOR_CENTER);
}

void DrawPrizeRow(Graphics& g, const Get& prize, float w, float h) {
    const float middle = h / 2;
    g.SetColor(Gacha::RARE_COLOR.at(prize.rare_), 255);
    Lib::DrawString(g, ROW_TEXT_SIZE, Gacha::RARE_LIST.at(prize.rare_), 4, middle, ANCHOR_MIDDLE);

    const auto drawTexts = [&](std::string_view name, std::string_view kind) {
        DrawLabel(g, ROW_TEXT_SIZE, name, ROW_NAME_LEFT, middle);
        DrawLabel(g, ROW_TEXT_SIZE, kind, w - 4, middle, ANCHOR_RIGHT);
    };
    switch (prize.type_) {
    case Get::TYPE_ITEM:
        Xls::ItemDataList()[prize.id_].Draw(g, 32, middle, ANCHOR_MIDDLE);
        drawTexts(Xls::ItemDataList()[prize.id_].Name(), "アイテム");
        break;
    case Get::TYPE_EQUIP:
        Xls::EquipDataList()[prize.id_].Draw(g, 28, middle, ANCHOR_MIDDLE);
        drawTexts(Xls::EquipDataList()[prize.id_].Name(), "装備");
        break;
    case Get::TYPE_PICTURE:
        // Drawn at half size and placed by its foot, unlike the icons of the other kinds, which
        // are centred on the row.
        DrawFigure(g, prize, 38, h - 6, 0.5f);
        // The name already says that it is a figure, so the column for the kind stays empty.
        drawTexts(Lib::Replace("<0>のフィギュア", FigureName(prize)), "");
        break;
    default:
        DrawCoin(g, 34, middle, ANCHOR_MIDDLE);
        // Money has no name of its own, so the amount takes the place of the kind.
        drawTexts("お金", ToText(prize.value_));
        break;
    }
}

}  // namespace kabbit::form
