/*
 * Owns the tables and fills them from the text files of one zip archive. Load empties everything,
 * then reads each file into a fresh table and moves that into the long-lived table of the same
 * class, and resets the records at the end. The accessors hand out references to those long-lived
 * tables, so a reference stays usable across a reload, while the records behind it change.
 */
#include "main/Xls.h"

#include <algorithm>
#include <stdexcept>

#include "data/Ability.h"
#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/Common.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/EvMessage.h"
#include "data/EventData.h"
#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/GachaRatio.h"
#include "data/ItemData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/Talk.h"
#include "data/TerrainModel.h"
#include "data/Translate.h"
#include "ext/util/Lib.h"
#include "ext/util/LibStream.h"
#include "ext/util/StringArrayStream.h"
#include "library/io/InputStream.h"
#include "library/io/ZipData.h"
#include "library/util/StreamUtil.h"
#include "library/util/StringUtil.h"
#include "library/util/Teardown.h"
#include "main/R.h"

namespace kabbit::Xls {
namespace {

// Resets static state that the record classes hold outside the tables. It has to go whenever the
// records go, so both Clear and the destructor of Tables call this.
void ClearRegistries() {
    ShopData::ClearRegistry();
    ItemData::ID_EQUIP_LV = -1;
}

struct Tables {
    // A destructor's body runs before the members are destroyed, so the registries are reset while
    // the records still exist.
    ~Tables() { ClearRegistries(); }

    RecordTable<Ability> ability{"ability.txt"};
    RecordTable<EquipData> equipData{"equipdata.txt"};
    RecordTable<Gacha> gacha{"gacha.txt"};
    RecordTable<GachaRatio> gachaRatio{"gacharatio.txt"};
    RecordTable<ItemData> itemData{"itemdata.txt"};
    RecordTable<Auren> auren{"auren.txt"};
    RecordTable<StageData> stageData{"stagedata.txt"};
    RecordTable<FighterModel> fighterModel{"fightermodel.txt"};
    RecordTable<ChipModel> chipModel{"chipmodel.txt"};
    RecordTable<Common> common{"common.txt"};
    RecordTable<EnemyModel> enemyModel{"enemymodel.txt"};
    RecordTable<EvMessage> evMessage{"evmessage.txt"};
    RecordTable<TerrainModel> terrainModel{"terrainmodel.txt"};
    RecordTable<MagicData> magicData{"magicdata.txt"};
    RecordTable<Talk> talk{"talk.txt"};
    RecordTable<ShopData> shopData{"shopdata.txt"};
    RecordTable<EventData> eventData{"eventdata.txt"};
    RecordTable<Translate> translate{"translate.txt"};

    // The order must match the DATA_ constants, because callers index this array with them: `talk`
    // stands at index 14, which is DATA_TALK. A new table needs a member, a constant and an entry
    // here at the same position.
    const std::array<RecordTableBase*, DATA_COUNT> all = {
        &ability, &equipData,  &gacha,     &gachaRatio,   &itemData,  &auren, &stageData, &fighterModel, &chipModel,
        &common,  &enemyModel, &evMessage, &terrainModel, &magicData, &talk,  &shopData,  &eventData,    &translate};
};

PerRun<Tables> tables;

/// The first line is a list of column names, stored as a string that is packed into ints.
std::vector<std::string> ReadColumnNames(StringArrayStream& header) {
    const std::string packed = Lib::IntAryToText(header.GetIntArray());
    // The stream gets only a view of the characters, so `packed` has to be a named variable that
    // outlives it.
    ByteArrayInputStream input(AsBytes(packed));
    return StringArrayStream(StreamUtil::ReadString(input).value_or("")).GetStringArray();
}

/// Counts the file's lines in `lineNumber`, so that the caller can tell where an error arose.
RecordTableBase ReadTable(std::string_view text, const RecordClass& type, int& lineNumber) {
    RecordTableBase table(type);
    std::vector<std::string> names;
    int linesRead = 0;
    for (const std::string_view line : StringUtil::SplitView(text, "\n", false, true)) {
        // Counted before the blank check, so the number fits the file as an editor shows it. With
        // a blank second line, the third has `lineNumber` 3 but still finds `linesRead` at 1.
        ++lineNumber;
        if (line.empty()) continue;
        StringArrayStream tokens(line);
        if (linesRead == 0) {
            names = ReadColumnNames(tokens);
        } else if (linesRead == 1) {
            // The second filled line holds values for the class as a whole. The instance serves
            // only to reach the virtual call and never enters the table.
            type.create()->LoadStatic(tokens);
        } else {
            // The id comes first on the line and is taken off here, as Add needs it. LoadMembers
            // continues on the same tokens, and DataLoadInit runs once the members are set.
            BaseData& record = table.Add(tokens.GetInt());
            record.LoadMembers(names, tokens);
            record.DataLoadInit();
        }
        ++linesRead;
    }
    // Reached with zero only when all lines were blank. A header alone passes and gives a table
    // without records.
    if (linesRead == 0) throw std::invalid_argument("the table has no header");
    return table;
}

}  // namespace

std::span<RecordTableBase* const, DATA_COUNT> dataList() {
    return tables->all;
}

// clang-format off
RecordTable<Ability>& AbilityList() { return tables->ability; }
RecordTable<EquipData>& EquipDataList() { return tables->equipData; }
RecordTable<Gacha>& GachaList() { return tables->gacha; }
RecordTable<GachaRatio>& GachaRatioList() { return tables->gachaRatio; }
RecordTable<ItemData>& ItemDataList() { return tables->itemData; }
RecordTable<Auren>& AurenList() { return tables->auren; }
RecordTable<StageData>& StageDataList() { return tables->stageData; }
RecordTable<FighterModel>& FighterModelList() { return tables->fighterModel; }
RecordTable<ChipModel>& ChipModelList() { return tables->chipModel; }
RecordTable<Common>& CommonList() { return tables->common; }
RecordTable<EnemyModel>& EnemyModelList() { return tables->enemyModel; }
RecordTable<EvMessage>& EvMessageList() { return tables->evMessage; }
RecordTable<TerrainModel>& TerrainModelList() { return tables->terrainModel; }
RecordTable<MagicData>& MagicDataList() { return tables->magicData; }
RecordTable<Talk>& TalkList() { return tables->talk; }
RecordTable<ShopData>& ShopDataList() { return tables->shopData; }
RecordTable<EventData>& EventDataList() { return tables->eventData; }
RecordTable<Translate>& TranslateList() { return tables->translate; }
// clang-format on

void Load(std::atomic<int>& loadCount) {
    ZipData zip(R::RES::FOLDER_LIST[R::RES::XLS]);
    // Comes after the archive is opened, so a failure there leaves the old tables in place, and
    // before the loop, where it would wipe what was just loaded.
    Clear();
    // SetData assigns into the existing table object, so the pointers being iterated stay valid.
    // If a file fails, the tables before it are loaded and the rest stay empty.
    for (const RecordTableBase* table : dataList()) SetData(LoadData(zip, table->Class(), loadCount));
    NewGame();
}

RecordTableBase LoadData(ZipData& zip, const RecordClass& type, std::atomic<int>& loadCount) {
    ++loadCount;
    int lineNumber = 0;
    try {
        return ReadTable(zip.GetText(type.fileName), type, lineNumber);
    } catch (const std::exception& error) {
        const std::string line = lineNumber > 0 ? ":" + std::to_string(lineNumber) : "";
        const std::string message = "Data/xls/" + std::string(type.fileName) + line + ": " + error.what();
        Lib::Log(message);
        throw std::runtime_error(message);
    }
}

void SetData(RecordTableBase data) {
    for (RecordTableBase* table : dataList()) {
        // The factory function identifies the record class, as the static type is lost in
        // RecordTableBase.
        if (table->Class().create != data.Class().create) continue;
        *table = std::move(data);
        return;
    }
    throw std::invalid_argument("");
}

void NewGame() {
    for (const RecordTableBase* table : dataList()) table->NewGame();
}

void Clear() {
    ClearRegistries();
    for (RecordTableBase* table : dataList()) table->Clear();
}

}  // namespace kabbit::Xls
