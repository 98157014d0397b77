/*
 * Checks how the game's tables are read from text, looked up by id, translated and emptied again.
 * Most tests write small tables into a zip through Load and then read them back from the static
 * lists of Xls. Those lists are shared by the whole process, so a new Load replaces what the last
 * one left. The last test uses the real bundle instead, to check the shipped data.
 */
#include <map>

#include "data/EnemyModel.h"
#include "data/ItemData.h"
#include "data/TerrainModel.h"
#include "data/Translate.h"
#include "ext/util/Lib.h"
#include "ext/util/LibStream.h"
#include "library/io/OutputStream.h"
#include "library/util/Language.h"
#include "library/util/StreamUtil.h"
#include "main/R.h"
#include "main/Xls.h"
#include "support/RecordFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

/// The first two lines of a table file; `names` is a count and that many column names.
std::string Header(std::string_view names) {
    ByteArrayOutputStream output;
    StreamUtil::WriteString(output, names);
    const std::vector<int> packed = Lib::TextToIntAry(output.ToString());
    std::string line = std::to_string(packed.size());
    for (const int value : packed) line += "|" + std::to_string(value);
    return line + "\n-\n";
}

class XlsTest : public RecordFixture {
protected:
    /// The tables that are not given are empty.
    void Load(std::map<std::string, std::string> files) {
        // emplace leaves a file alone that the test has given, and adds a table without columns or
        // records for the others.
        for (const RecordTableBase* table : Xls::dataList()) files.emplace(table->Class().fileName, Header("0"));
        AddAsset("Data/xls.zip", Samples::Zip(files));
        count = 0;
        Xls::Load(count);
    }

    std::atomic<int> count = 0;
};

TEST_F(XlsTest, RecordsAreFilledByColumnNameAndFoundById) {
    // The row of id 5 reads in column order: scale_ 0.5, then get_ as 2 rows of 2 values each (0,
    // 10 and 4, 300), the name without its blanks, and hp_ 7. The carriage return and the empty
    // line do no harm. Id 2 comes twice, and the later row wins.
    Load({{"terrainmodel.txt", Header("4|scale_|get_|name_|hp_") + "5|0.5|2|2|0|10|2|4|300| 岩 |7\r\n\n"
                                                                   "2|1|-1|old|1\n"
                                                                   "2|1|0|new|1\n"},
          {"itemdata.txt", Header("1|type_") + "4|3\n"}});
    EXPECT_EQ(count, 18);

    const RecordTable<TerrainModel>& terrain = Xls::TerrainModelList();
    // The length is the highest id plus one, while iteration visits just the ids that exist, in id
    // order.
    EXPECT_EQ(terrain.Length(), 6);
    EXPECT_EQ(terrain[5].scale_, 0.5f);
    EXPECT_EQ(terrain[5].get_, (IntRows{{0, 10}, {4, 300}}));
    EXPECT_EQ(terrain[5].hp_, 7);
    std::vector<std::string> names;
    for (const TerrainModel& model : terrain) names.push_back(model.name_);
    EXPECT_EQ(names, (std::vector<std::string>{"new", "岩"}));
    for (const int id : {-1, 0, 3, 6}) {
        EXPECT_EQ(terrain.Find(id), nullptr);
        EXPECT_THROW(terrain[id], std::out_of_range);
    }
    EXPECT_EQ(ItemData::EquipLvup().id_, 4);
    EXPECT_EQ(Xls::StageDataList().Length(), 0);
}

TEST_F(XlsTest, ABadTableIsLoggedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {Header("1|hp_") + "0|1\n\n1|many\n", "enemymodel.txt:5: "},
        {Header("1|wings_") + "0|2\n", "enemymodel.txt:3: no such column: wings_"},
        {Header("1|hp_") + "0|1\n-1|1\n", "enemymodel.txt:4: "},
        {"1|hp_\n-\n", "enemymodel.txt:1: "},
    };
    for (const auto& [text, logged] : cases) {
        EXPECT_ANY_THROW(Load({{"ability.txt", Header("0") + "0\n"}, {"enemymodel.txt", text}}));
        EXPECT_TRUE(host.HasLogged(logged)) << logged;
        // The good table is filled although Load throws. The bad one stays empty, even where its
        // first record was fine.
        EXPECT_EQ(Xls::AbilityList().Length(), 1);
        EXPECT_EQ(Xls::EnemyModelList().Length(), 0);
    }
}

TEST_F(XlsTest, TheLanguagePassMapsRecordTextsBackAndForth) {
    // The translations are one row per language, Japanese, English, Chinese, and texts at the same
    // place belong together. 猫 is listed twice, and its first entry wins, giving Cat and not Puss.
    // 謎 has no entry and must come through unchanged.
    Load({{"enemymodel.txt", Header("1|name_") + "1|猫\n3|謎\n"},
          {"translate.txt", Header("1|text_") + "1|3|2|猫|猫|2|Cat|Puss|2|貓|小貓\n"}});
    // The pass rewrites the records in place, so this reference shows the result of each call.
    const std::string& name = Xls::EnemyModelList()[1].name_;

    // A saved language out of range acts as Japanese, but the saved number itself is left as it
    // is.
    for (const int stored : {7, -2}) {
        S::System::Int::SetLanguage(stored);
        Lib::UpdateLanguage(-1, -1);
        EXPECT_EQ(name, "猫");
        EXPECT_EQ(Language::LT("猫"), "猫");
        EXPECT_EQ(S::System::Int::Language(), stored);
    }
    Lib::UpdateLanguage(7, Language::ENGLISH);
    EXPECT_EQ(name, "Cat");
    Lib::UpdateLanguage(Language::ENGLISH, Language::ZH_TW);
    EXPECT_EQ(name, "貓");
    Lib::UpdateLanguage(Language::ZH_TW, Language::JAPANESE);
    EXPECT_EQ(name, "猫");
    EXPECT_EQ(Xls::EnemyModelList()[3].name_, "謎");
}

TEST_F(XlsTest, TheGamesOwnBundleLoadsAndTranslates) {
    UseRealBundle();
    App().ResLoad(count);
    Xls::Load(count);
    EXPECT_EQ(count, 33);
    for (const RecordTableBase* table : Xls::dataList()) {
        // The two agree only if no id is missing in the shipped table.
        EXPECT_EQ(std::distance(table->begin(), table->end()), table->Length()) << table->Class().fileName;
    }

    S::System::Int::SetLanguage(Language::ENGLISH);
    Lib::UpdateLanguage(-1, -1);
    for (const ShopData& upgrade : Xls::ShopDataList()) {
        const std::string text = upgrade.Name() + upgrade.Explain(true);
        EXPECT_EQ(text.find("<0>"), std::string::npos) << text;
        EXPECT_EQ(text.find("<1>"), std::string::npos) << text;
        // In UTF-8, hiragana and katakana begin with the byte E3, so finding it means that
        // Japanese text was left over.
        EXPECT_EQ(text.find('\xE3'), std::string::npos) << "kana in " << text;
    }

    Teardown::Run();
    EXPECT_THROW(R::Com::Res(), std::out_of_range);
    EXPECT_EQ(Xls::ShopDataList().Length(), 0);
    EXPECT_EQ(ShopData::ID_OPEN_SHRINE, -1);
}

}  // namespace
}  // namespace kabbit
