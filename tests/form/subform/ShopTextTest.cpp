/*
 * Measures names and explanations from the game's tables in three languages and expects them to
 * stay within the room the screens give them. The language parameter goes to the fixture, so one
 * test body runs once per language. Widths come from Lib::StringWidth at the font size each place
 * uses, and wrapped explanations are judged by their number of lines.
 */
#include "data/Ability.h"
#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "library/ui/Graphics.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

using platform::SystemLanguage;

/// The tables' texts against the room that the shop, the training room and the fortune drawing have for them.
class ShopTextTest : public MenuFixture, public ::testing::WithParamInterface<SystemLanguage> {
protected:
    ShopTextTest() : MenuFixture(GetParam()) {}

    // An expectation, not an assertion, so the loops run on and one run reports all the texts that
    // are too wide, each quoted in its message.
    void ExpectFits(const std::string& text, int size, int room) {
        EXPECT_LE(Lib::StringWidth(g, size, text), room) << text;
    }

    Graphics g;
};

TEST_P(ShopTextTest, FitTheirBoxes) {
    constexpr int SHOP_WIDTH = 223;
    for (const ShopData& s : Xls::ShopDataList()) {
        // A unit offer shows its term on the same line as the name, so both are measured together,
        // with the space between them.
        const std::string term = s.type_ == ShopData::UNIT_OPEN ? " " + s.GetUnitTerm() : "";
        ExpectFits(s.Name() + term, SubForm::En() ? 10 : 9, SHOP_WIDTH);
        EXPECT_LE(Lib::GetTextBlock(g, 9, s.Explain(true), SHOP_WIDTH).size(), SubForm::En() ? 2U : 1U) << s.Name();
    }
    for (const FighterModel& unit : Xls::FighterModelList()) ExpectFits(unit.Name(), 10, 78);
    for (const Ability& ability : Xls::AbilityList()) ExpectFits(ability.name_, 11, 114);
    for (const std::string_view rank : Gacha::RARE_LIST) ExpectFits(SubForm::LT(rank), 10, 24);

    constexpr int PRIZE_WIDTH = 160;
    for (const ItemData& item : Xls::ItemDataList()) ExpectFits(item.Name() + SubForm::LT("アイテム"), 10, PRIZE_WIDTH);
    for (const EquipData& equip : Xls::EquipDataList()) ExpectFits(equip.Name() + SubForm::LT("装備"), 10, PRIZE_WIDTH);
    // Generic because the two lists hold different record types; a name_ field is all it needs.
    const auto expectFiguresFit = [&](const auto& records) {
        for (const auto& record : records) ExpectFits(SubForm::LT("<0>のフィギュア", record.name_), 10, PRIZE_WIDTH);
    };
    expectFiguresFit(Xls::EnemyModelList());
    expectFiguresFit(Xls::AurenList());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTextTest,
                         ::testing::Values(SystemLanguage::Japanese, SystemLanguage::English,
                                           SystemLanguage::TraditionalChinese));

}  // namespace
}  // namespace kabbit
