/*
 * Compiles the source tables and translations into text files held in a Folder. The sources are
 * loaded first; then each schema sends the rows of its table through its write function, and the
 * optional check looks at the table as a whole. The header comes from the field names that the
 * first row's writer collected, so the write functions must make the same calls for every row.
 */
#include "pack/tables/Tables.h"

#include <cstdint>

#include "pack/tables/Records.h"

namespace kabbit::pack {
namespace {

struct Schema {
    const char* name;
    void (*write)(RecordWriter&);
    void (*check)(const TableSource&) = nullptr;
};

// A name serves as the source file name, as the key in `Sources::tables` and as the name of the
// packed file.
constexpr Schema SCHEMAS[] = {
    {"ability", WriteAbility},
    {"auren", WriteAuren},
    {"chipmodel", WriteChip},
    {"enemymodel", WriteEnemy},
    {"equipdata", WriteEquip},
    {"fightermodel", WriteFighter, CheckFighters},
    {"gacha", WritePrize, CheckPrizes},
    {"gacharatio", WritePrizeRatio},
    {"itemdata", WriteItem, CheckItems},
    {"magicdata", WriteMagic},
    {"shopdata", WriteShopGood, CheckShop},
    {"stagedata", WriteStage, CheckStages},
    {"terrainmodel", WriteTerrain},
};

/// The game loads these but has no use for their records.
constexpr const char* EMPTY_TABLES[] = {"common", "evmessage", "talk", "eventdata"};

/// The two lines before the records. The first holds the field names as a length-prefixed string, packed four bytes
/// to an integer, lowest first; the second is skipped by the loader but must not be blank.
std::string Header(const std::vector<std::string>& fields) {
    // For the single field "a_" the names are "1|a_", 4 bytes. With the length in front that makes
    // 8 bytes, and the line reads "3|8|67108864|1600224305".
    const std::string names = ArrayTokens(fields);
    std::string bytes;
    // The length goes highest byte first, unlike the packing below, which puts the first byte
    // lowest.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(names.size() >> shift);
    bytes += names;

    // The count of bytes comes first, because the last integer may be only partly filled.
    std::vector<int> words = {static_cast<int>(bytes.size())};
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 0) words.push_back(0);
        // The step through uint8_t keeps bytes above 127 from spreading their sign into the other
        // bytes.
        words.back() |= static_cast<int>(uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8));
    }
    return ArrayTokens(words) + "\n0\n";
}

std::string PackTable(const Schema& schema, Sources& sources) {
    const TableSource& table = sources.tables.at(schema.name);
    // Without a row there would be no field names for the header.
    table.Require(!table.rows.empty(), "the table has no rows");
    std::string text;
    for (const SourceRow& row : table.rows) {
        RecordWriter writer(row, sources);
        schema.write(writer);
        if (text.empty()) text = Header(writer.Fields());
        text += writer.Line() + '\n';
    }
    if (schema.check) schema.check(table);
    return text;
}

/// One record for each text, holding its three languages.
std::string PackTranslations(const Translations& translations) {
    std::string text = Header({"text_"});
    int id = 0;
    for (const Translations::Entry& entry : translations.Entries()) {
        std::vector<std::string> languages;
        // Each language is an array of one element, so the texts A, B and C give "0|3|1|A|1|B|1|C"
        // as the first record.
        for (const std::string& translation : entry) languages.push_back(ArrayTokens(std::vector{translation}));
        text += std::to_string(id++) + '|' + ArrayTokens(languages) + '\n';
    }
    return text;
}

}  // namespace

Folder PackTables(const Path& content) {
    Sources sources{.translations = Translations::Read(content / "translations.txt"), .art = ArtCatalog(content)};
    for (const Schema& schema : SCHEMAS) {
        // All tables are loaded before any is packed, since a row may refer to a table that comes
        // later in the list.
        sources.tables[schema.name] = TableSource::Read(content / "tables" / (schema.name + std::string(".tbl")));
    }

    Folder folder;
    for (const Schema& schema : SCHEMAS) folder[schema.name + std::string(".txt")] = PackTable(schema, sources);
    for (const char* name : EMPTY_TABLES) folder[name + std::string(".txt")] = Header({});
    folder["translate.txt"] = PackTranslations(sources.translations);
    return folder;
}

}  // namespace kabbit::pack
