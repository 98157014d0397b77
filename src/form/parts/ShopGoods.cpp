/*
 * Decides what the shop lists and in which order, carries out purchases, and draws a good's
 * description and levels. Listed returns pointers into the shop table, so a purchase shows in
 * lists already built, but their order changes only when Listed runs again. Buy checks nothing
 * itself: CanBuy has to have accepted the same good first.
 */
#include "form/parts/ShopGoods.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/LibSort.h"
#include "form/MyFormBase.h"
#include "form/parts/Current.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::form::ShopGoods {
namespace {

constexpr int TEXT_MARGIN = 6;
constexpr int TEXT_SIZE = 9;
constexpr int ENGLISH_TEXT_SIZE = 10;
constexpr int PIPS_PER_ROW = 5;
constexpr int UNLIT_PIP = Graphics::GetColorOfRGB(48, 64, 48);

void DrawTerm(Graphics& g, const ShopData& s, int totalDifficult, float right, float y) {
    g.SetColor(colors::YELLOW);
    // A unit not yet found shows its own condition. The difficulty condition is the second choice,
    // and once it is met nothing is drawn.
    if (s.type_ == ShopData::UNIT_OPEN && !s.find_) {
        const int size = MyFormBase::En() ? ENGLISH_TEXT_SIZE : TEXT_SIZE;
        Lib::DrawString(g, size, s.GetUnitTerm(), right, y, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    } else if (!s.CheckTermDifficult(totalDifficult)) {
        const std::string text = MyFormBase::LT("合計難易度") + " " + ToText(totalDifficult) + "/" + ToText(s.term_[1]);
        Lib::DrawString(g, TEXT_SIZE, text, right, y, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    }
}

}  // namespace

std::vector<ShopData*> Listed() {
    std::vector<ShopData*> goods;
    std::vector<ShopData*> hires;
    for (ShopData& s : Xls::ShopDataList()) {
        if (s.type_ == ShopData::UNIT_OPEN) {
            (s.IsLvMax() ? goods : hires).push_back(&s);
        } else if (s.find_ && std::ranges::find(goods, &s) == goods.end()) {
            // The first found good of a type brings in every found good of that type, and the
            // search above keeps the later ones from being added twice. If the table has a1, b1,
            // a2, the result is a1, a2, b1.
            std::ranges::copy_if(ShopData::Types.at(s.type_), std::back_inserter(goods), &ShopData::find_);
        }
    }
    Lib::Sort(false, hires, [](const ShopData* s) { return s->cost_.at(0); });
    // Keeps the order within both halves and returns the first sold out good, which is where the
    // hires go in. Goods a1, b1, a2 with b1 sold out, and hires h1, h2, become a1, a2, h1, h2, b1.
    const auto soldOut = std::stable_partition(goods.begin(), goods.end(), [](ShopData* s) { return !s->IsLvMax(); });
    goods.insert(soldOut, hires.begin(), hires.end());
    return goods;
}

bool CanBuy(const ShopData& s, int totalDifficult) {
    // The level is tested before the money, so Cost() isn't asked for a good that has no level
    // left.
    return s.CheckTermDifficult(totalDifficult) && s.find_ && !s.IsLvMax() && User().Money() >= s.Cost();
}

void Buy(ShopData& s) {
    UserData& user = User();
    // The price is taken before `lv_` rises, so that it is the price of the level being bought.
    user.SetMoney(user.Money() - s.Cost());
    s.new_ = false;
    ++s.lv_;
    switch (s.type_) {
    case ShopData::UNIT_OPEN: Xls::FighterModelList()[s.unitId_].open_ = true; break;
    case ShopData::MY_SET: user.deckManager_.list_.push_back(Deck::CreateDefault()); break;
    case ShopData::DAILY_BONUS: user.dailyStampSheet_.emplace(StampSheet::TYPE_DAILY); break;
    case ShopData::AD_STAMP_CARD: user.adStampSheet_.emplace(StampSheet::TYPE_AD); break;
    // For the other types the higher level is the whole effect here.
    default: break;
    }
    // Saving comes last so that the payment, the level and what was unlocked are stored together.
    AppData::GetInstance().SaveSystem();
}

void DrawExplain(Graphics& g, const ShopData& s, int totalDifficult, float w, float h) {
    DrawTerm(g, s, totalDifficult, w - TEXT_MARGIN, h / 4);
    const std::string explain = s.Explain(true);
    const float room = w - 2 * TEXT_MARGIN;
    if (MyFormBase::En()) {
        // More than two lines at the English size are too many for the lower half of the box, so
        // such a text is wrapped at the smaller size instead.
        const bool isLong = Lib::GetTextBlock(g, ENGLISH_TEXT_SIZE, explain, room).size() > 2;
        DrawLabel(g, ENGLISH_TEXT_SIZE, s.Name(), TEXT_MARGIN, h / 4 - 2);
        DrawWrapped(g, isLong ? TEXT_SIZE : ENGLISH_TEXT_SIZE, explain, room, TEXT_MARGIN, h / 2);
    } else {
        DrawLabel(g, TEXT_SIZE, s.Name(), TEXT_MARGIN, h / 4);
        DrawFitted(g, TEXT_SIZE, explain, room, TEXT_MARGIN, h * 3 / 4 - 1);
    }
}

void DrawLevels(Graphics& g, const ShopData& s, int w, int h) {
    const int count = s.LvMax();
    const bool large = count <= PIPS_PER_ROW;
    const int size = large ? 4 : 3;
    const int pitch = large ? 7 : 5;
    // Centres one row of pips, of which there are at most five. With w = 40, three levels give (40
    // + 4 - 21) / 2 = 11 and pips at 11, 18 and 25; eight levels use the small pips, start at 9
    // and put the last three in a second row 5 lower.
    const int left = (w + size - pitch * std::min(count, PIPS_PER_ROW)) / 2;
    const int top = h - (large ? 10 : 12);
    for (int i = 0; i < count; ++i) {
        g.SetColor(i < s.lv_ ? colors::GREEN : UNLIT_PIP);
        g.FillRect(left + pitch * (i % PIPS_PER_ROW), top + pitch * (i / PIPS_PER_ROW), size, size);
    }
}

}  // namespace kabbit::form::ShopGoods
