#include "form/parts/ShopGoods.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "ext/util/LibSort.h"
#include "form/MyFormBase.h"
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
constexpr int LINE_STEP = 12;
constexpr int PIPS_PER_ROW = 5;
constexpr int UNLIT_PIP = Graphics::GetColorOfRGB(48, 64, 48);

void DrawTerm(Graphics& g, const ShopData& s, int totalDifficult, float right, float y) {
    g.SetColor(colors::YELLOW);
    if (s.type_ == ShopData::UNIT_OPEN && !s.find_) {
        const int size = MyFormBase::En() ? ENGLISH_TEXT_SIZE : TEXT_SIZE;
        Lib::DrawString(g, size, s.GetUnitTerm(), right, y, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    } else if (!s.CheckTermDifficult(totalDifficult)) {
        const std::string text = MyFormBase::LT("合計難易度") + " " + ToText(totalDifficult) + "/" + ToText(s.term_[1]);
        Lib::DrawString(g, TEXT_SIZE, text, right, y, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    }
}

void DrawWrapped(Graphics& g, const std::string& text, float y, float width) {
    const int size = Lib::GetTextBlock(g, ENGLISH_TEXT_SIZE, text, width).size() > 2 ? TEXT_SIZE : ENGLISH_TEXT_SIZE;
    for (const std::string& line : Lib::GetTextBlock(g, size, text, width)) {
        Lib::DrawString(g, size, line, TEXT_MARGIN, y, ANCHOR_MIDDLE);
        y += LINE_STEP;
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
            std::ranges::copy_if(ShopData::Types.at(s.type_), std::back_inserter(goods), &ShopData::find_);
        }
    }
    Lib::Sort(false, hires, [](const ShopData* s) { return s->cost_.at(0); });
    const auto soldOut = std::stable_partition(goods.begin(), goods.end(), [](ShopData* s) { return !s->IsLvMax(); });
    goods.insert(soldOut, hires.begin(), hires.end());
    return goods;
}

int TotalDifficult() {
    int total = 0;
    for (const StageData& stage : Xls::StageDataList()) total += stage.AchieveCount();
    return total;
}

bool CanBuy(const ShopData& s, int totalDifficult) {
    return s.CheckTermDifficult(totalDifficult) && s.find_ && !s.IsLvMax() &&
           AppData::GetInstance().user_->Money() >= s.Cost();
}

void Buy(ShopData& s) {
    UserData& user = *AppData::GetInstance().user_;
    user.SetMoney(user.Money() - s.Cost());
    s.new_ = false;
    ++s.lv_;
    switch (s.type_) {
    case ShopData::UNIT_OPEN: Xls::FighterModelList()[s.unitId_].open_ = true; break;
    case ShopData::MY_SET: user.deckManager_.list_.push_back(Deck::CreateDefault()); break;
    case ShopData::DAILY_BONUS: user.dailyStampSheet_.emplace(StampSheet::TYPE_DAILY); break;
    case ShopData::AD_STAMP_CARD: user.adStampSheet_.emplace(StampSheet::TYPE_AD); break;
    default: break;
    }
    AppData::GetInstance().SaveSystem();
}

void DrawExplain(Graphics& g, const ShopData& s, int totalDifficult, float w, float h) {
    const bool english = MyFormBase::En();
    const float nameY = h / 4 - (english ? 2 : 0);
    DrawTerm(g, s, totalDifficult, w - TEXT_MARGIN, nameY);

    g.SetColor(colors::WHITE);
    Lib::DrawString(g, english ? ENGLISH_TEXT_SIZE : TEXT_SIZE, s.Name(), TEXT_MARGIN, nameY, ANCHOR_MIDDLE);
    const std::string explain = s.Explain(true);
    const float width = w - 2 * TEXT_MARGIN;
    if (english) {
        DrawWrapped(g, explain, h / 2, width);
    } else {
        Lib::DrawString(g, Lib::GetFontSize(g, TEXT_SIZE, explain, width), explain, TEXT_MARGIN, h * 3 / 4 - 1,
                        ANCHOR_MIDDLE);
    }
}

void DrawLevels(Graphics& g, const ShopData& s, int w, int h) {
    const int count = s.LvMax();
    const bool large = count <= PIPS_PER_ROW;
    const int size = large ? 4 : 3;
    const int pitch = large ? 7 : 5;
    const int left = (w + size - pitch * std::min(count, PIPS_PER_ROW)) / 2;
    const int top = h - (large ? 10 : 12);
    for (int i = 0; i < count; ++i) {
        g.SetColor(i < s.lv_ ? colors::GREEN : UNLIT_PIP);
        g.FillRect(left + pitch * (i % PIPS_PER_ROW), top + pitch * (i / PIPS_PER_ROW), size, size);
    }
}

}  // namespace kabbit::form::ShopGoods
