/*
 * Checks the packing of the game's tables and the completeness of its translations, both against
 * the real source tree. The first test copies the content folder, puts one mistake at a time into
 * it and expects an error that names the place and the reason. The second one searches the game's
 * own code for Japanese string literals and looks each of them up in the translations.
 */
#include <algorithm>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "library/util/Utf8.h"
#include "pack/tables/Tables.h"
#include "pack/tables/Translations.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"

namespace kabbit::pack {
namespace {

namespace fs = std::filesystem;

// One edit of a content file: the first place where `right` stands gets `wrong` instead, and the
// error must contain `reason`.
struct Mistake {
    const char* file;
    const char* right;
    const char* wrong;
    const char* reason;
};

TEST(PackTables, RefusesWhatWouldHangOrCrashTheGameAndSaysWhere) {
    // Each text in the second column has to occur in the shipped content, so a change of the
    // tables may call for a change here. In the first stagedata case, for example, the row's hour
    // goes from 0 to 1, which leaves hour 0 without a row.
    const Mistake mistakes[] = {
        {"tables/ability.tbl", "COST_DOWN", "COST_DWON", "unknown kind 'COST_DWON'"},
        {"tables/chipmodel.tbl", "田んぼ", "はたけ", "'はたけ' has no translation"},
        {"tables/enemymodel.tbl", "breedingId=green_slime_mini", "breedingId=green_slime", "must not split again"},
        {"tables/enemymodel.tbl", "rangeMotion=PIN", "rangeMoton=PIN", "a shooter needs rangeMotion"},
        {"tables/enemymodel.tbl", "bound=1", "bounds=1", "unknown column 'bounds'"},
        {"tables/fightermodel.tbl", "id=10", "id=11", "must have id 11"},
        {"tables/gacharatio.tbl", "0.03,", "0,", "ratio must be above 0"},
        {"tables/stagedata.tbl", "0,0,100,100,slime", "0,1,100,100,slime", "no day-0 row covers hour 0"},
        {"tables/stagedata.tbl", "0,0,100,100,slime", "0,0,100,100,tanuki", "'tanuki' is no ordinary monster"},
        {"tables/terrainmodel.tbl", "gusType=POISON", "gusType=DARK", "dark gas has no picture"},
        {"translations.txt", "| Archer |", "| Swordsman |", "'Swordsman' is already on line"},
        {"translations.txt", "| Archer |", "|", "expected Japanese | English | Chinese"},
    };
    TempFolder content;
    fs::copy(SourceTree() / "content", content.Path(), fs::copy_options::recursive);
    for (const Mistake& mistake : mistakes) {
        const std::string good = content.Read(mistake.file);
        const size_t at = good.find(mistake.right);
        // Without this check, a text that is no longer in the content would make replace throw
        // out_of_range, which doesn't tell what is missing.
        ASSERT_NE(at, std::string::npos) << mistake.right;
        // The replacement works on a copy, because `good` is needed below to restore the file.
        content.Write(mistake.file,
                      std::string(good).replace(at, std::string_view(mistake.right).size(), mistake.wrong));
        try {
            PackTables(content.Path());
            ADD_FAILURE() << mistake.wrong << " was accepted";
        } catch (const SourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(std::regex_search(message, std::regex(mistake.file + std::string(":[0-9]+: ")))) << message;
            EXPECT_NE(message.find(mistake.reason), std::string::npos) << message;
        }
        // Mistakes must not add up, or a later case would fail for the reason of an earlier one.
        content.Write(mistake.file, good);
    }
}

/// The string literals of a line of code that hold kana or kanji.
std::vector<std::string> JapaneseLiterals(const std::string& line) {
    // UTF-8 sorts bytewise in the order of the code points, so plain comparisons of the texts are
    // enough to test a range.
    const auto isJapanese = [](std::string_view c) { return (c >= "ぁ" && c <= "ヺ") || (c >= "一" && c <= "鿿"); };
    const std::vector<std::string> parts = Split(line, '"');
    std::vector<std::string> literals;
    // Splitting at the quotes puts the literals at odd places and the code between them at even
    // ones. The loop ends where that code opens a comment: of f("猫"); // "犬" only 猫 is taken.
    // Slashes inside a literal don't end it, as only the code parts are searched.
    for (size_t i = 1; i < parts.size() && parts[i - 1].find("//") == std::string::npos; i += 2) {
        if (std::ranges::any_of(Utf8::Characters(parts[i]), isJapanese)) literals.push_back(parts[i]);
    }
    return literals;
}

TEST(Translations, CoverEveryJapaneseTextOfTheCode) {
    const Translations translations = Translations::Read(SourceTree() / "content/translations.txt");
    // These hold error messages and names that are never drawn, or texts that show before the translations are loaded.
    const std::regex exempt("^(platform|library|ext/util)/|^data/Common.h|^game/UserData.h|^form/BootFormDraw.cpp");
    const fs::path sources = SourceTree() / "src";
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        // The patterns are anchored to the path below src, so the path has to be made relative
        // first.
        if (!entry.is_regular_file() || std::regex_search(fs::relative(entry, sources).string(), exempt)) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Errors go to the log, not to the screen.
            if (line.find("throw ") != std::string::npos) continue;
            for (const std::string& text : JapaneseLiterals(line)) {
                ++seen;
                EXPECT_TRUE(translations.Has(text)) << entry.path() << ": " << text;
            }
        }
    }
    // If the search found no text at all, for example in a wrong folder, the test would otherwise
    // pass without checking anything.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace kabbit::pack
