#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/UnitBaseData.h"
#include "form/SubForm.h"
#include "form/parts/BattleStateInfo.h"
#include "game/Colors.h"
#include "game/Point.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_IN_VIEW = 6;
constexpr int ROW_WIDTH = 220;
constexpr int ROW_HEIGHT = 20;
constexpr int TITLE_HEIGHT = 22;
constexpr int FONT_SIZE = 10;
constexpr int SIDE = 4;
constexpr int TEXT_LEFT = 28;

BattleStateInfo UpgradeRow(int shopType, std::string title, std::string value) {
    const std::vector<ShopData*>& upgrades = ShopData::Types.at(shopType);
    return {BattleStateInfo::TYPE_SHOP, upgrades.empty() ? -1 : upgrades.front()->id_, std::move(title),
            std::move(value)};
}

std::string Raise(int percent) {
    return "+" + ToText(percent) + "%";
}

void DrawRow(Graphics& g, const BattleStateInfo& row, float w, float h) {
    if (row.type_ == BattleStateInfo::TYPE_SHOP && row.id_ >= 0) {
        Xls::ShopDataList()[row.id_].DrawIcon(g, SIDE, h / 2 - 0.5f, ANCHOR_MIDDLE);
    }
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, FONT_SIZE, row.title_, TEXT_LEFT, h / 2, ANCHOR_MIDDLE);
    Lib::DrawString(g, FONT_SIZE, row.value_, w - SIDE, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    g.SetColor(164, 164, 164);
    g.FillRect(0, h - 1, w, 1);
}

/// A table of what the upgrades and the figures add to every battle.
class BattleStateScreen : public SubForm {
public:
    explicit BattleStateScreen(MenuForm* parent) : SubForm(TYPE_BATTLE_STATE, parent) {
        SetProcess(&BattleStateScreen::InitBattleState, &BattleStateScreen::ProBattleState,
                   &BattleStateScreen::DrawBattleState);
    }

private:
    void InitBattleState() {
        CreateScrollList(scrollList_, BattleStateInfo::List(), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT)
            .SetRenderScroll(
                [](Graphics& g, int w, int h, int, bool, const BattleStateInfo& row) { DrawRow(g, row, w, h); });
        CreateBackButton(button_);
    }

    void ProBattleState() { scrollList_->Update(); }

    void DrawBattleState(Graphics& g) {
        const int x = view_->GameWidth / 2 + SlideX();
        const RectF area = scrollList_->GetListArea(x, view_->GameHeight / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
        const auto drawTitle = [&g](float, float h) {
            g.SetColor(colors::WHITE);
            Lib::DrawString(g, FONT_SIZE, "戦闘ステータス", SIDE, h / 2, ANCHOR_MIDDLE);
        };
        DrawBox(g, x, area.Y - 6, area.W, TITLE_HEIGHT, drawTitle, ANCHOR_CENTER | ANCHOR_BOTTOM);
        scrollList_->DrawList(g, area.X, area.Y, false, IsTopForm(), ANCHOR_LEFT, true);
        scrollList_->DrawScrollBar(g, area.Right() + 1, area.Y, area.H);
        if (IsTopForm())
            button_->Draw(g, x, area.Bottom() + 4, UIButton::Click().Margin(5, 5, 10, 5), 0, ANCHOR_CENTER);
    }

    ScrollListPtr<BattleStateInfo> scrollList_;
    ButtonPtr button_;
};

}  // namespace

std::vector<BattleStateInfo> BattleStateInfo::List() {
    int difficulty = 0;
    for (const StageData& stage : Xls::StageDataList()) difficulty += stage.AchieveCount();
    std::vector<BattleStateInfo> rows{{.title_ = "合計難易度", .value_ = ToText(difficulty)}};
    const auto add = [&rows](int shopType, std::string title, std::string value) {
        rows.push_back(UpgradeRow(shopType, std::move(title), std::move(value)));
    };
    const auto bought = ShopData::GetTypeValue;

    for (int point = 0; point < Point::MAX; ++point) {
        const int type = ShopData::GET_FOOD_UP + point;
        add(type, SubForm::LT("<0>取得", Point::Names(point)), Raise(bought(type)));
    }
    for (int point = 0; point < Point::MAX; ++point) {
        add(ShopData::MAX_FOOD_UP + point, SubForm::LT("<0>最大量", Point::Names(point)),
            Lib::DecimalText(Point(point).ValueMax()));
    }
    add(ShopData::START_BONUS, "スタートボーナス", "+" + ToText(bought(ShopData::START_BONUS)));

    const auto [attack, hp, speed, cost, money] = AppData::GetInstance().user_->unitRatio_;
    const auto& names = UnitBaseData::STATE_LIST;
    add(ShopData::PARAM_ATK_UP, names[UnitBaseData::STATE_ATTACK], Raise(attack));
    add(ShopData::PARAM_HP_UP, names[UnitBaseData::STATE_HP], Raise(hp));
    add(ShopData::PARAM_SPD_UP, names[UnitBaseData::STATE_SPEED], Raise(speed));
    add(ShopData::PARAM_COST_DOWN, names[UnitBaseData::STATE_COST], "-" + ToText(cost) + "%");
    add(ShopData::PARAM_MONEY_MUL, "お金倍率", "+" + Lib::DecimalText(money / 100.0f));

    const int tenths = bought(ShopData::DEFENCE_LONG_RANGE);
    add(ShopData::TERRAIN_ATK_UP, "地形攻撃", Raise(bought(ShopData::TERRAIN_ATK_UP)));
    add(ShopData::DEFENCE_LONG_RANGE, "遠距離軽減", ToText(tenths / 10) + "." + ToText(tenths % 10) + "%");
    add(ShopData::PENETRATION_DOWN, "貫通減衰", ToText(bought(ShopData::PENETRATION_DOWN)));
    return rows;
}

SubForm::Ptr SubForm::CreateBattleState(MenuForm* parent) {
    return std::make_shared<BattleStateScreen>(parent);
}

}  // namespace kabbit::form
