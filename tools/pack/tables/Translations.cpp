/*
 * Loads the translation file and refuses texts that would make a lookup ambiguous. `Read` first
 * checks each line on its own through `ReadEntry`, covering cells and placeholders, and notes
 * which line holds each text. A second pass then compares every text with the Japanese of all
 * lines.
 */
#include "pack/tables/Translations.h"

#include <algorithm>
#include <map>
#include <set>

namespace kabbit::pack {
namespace {

/// The tags of a text other than line breaks, which each language may place as it likes.
std::set<std::string> Placeholders(const std::string& text, const Location& where) {
    std::set<std::string> tags;
    for (size_t open = text.find_first_of("<>"); open != std::string::npos;) {
        const size_t close = text.find_first_of("<>", open + 1);
        // The next bracket after '<' must be '>', which refuses nested, unclosed and stray
        // brackets alike.
        if (text[open] != '<' || close == std::string::npos || text[close] != '>') {
            throw SourceError(where, "'<' and '>' may only enclose a placeholder");
        }
        tags.insert(text.substr(open, close - open + 1));
        open = text.find_first_of("<>", close + 1);
    }
    tags.erase("<br>");
    return tags;
}

Translations::Entry ReadEntry(const SourceLine& line) {
    const std::vector<std::string> cells = Split(line.text, '|');
    Translations::Entry entry;
    if (cells.size() != entry.size() || std::ranges::count(cells, "") > 0) {
        throw SourceError(line.where, "expected Japanese | English | Chinese");
    }
    std::ranges::copy(cells, entry.begin());
    // The size is in bytes, so a single character that takes several bytes in UTF-8 is accepted.
    if (entry[0].size() == 1) throw SourceError(line.where, "a single letter would be translated inside titles");

    const std::set<std::string> known = Placeholders(entry[0], line.where);
    // Checks one direction only: a translation may leave out a placeholder that the Japanese has.
    for (const std::string& text : entry) {
        for (const std::string& tag : Placeholders(text, line.where)) {
            // A translation may name something that the Japanese leaves out, but only by number.
            if (!known.contains(tag) && tag.size() != std::string_view("<0>").size()) {
                throw SourceError(line.where, "the Japanese text has no " + tag);
            }
        }
    }
    return entry;
}

}  // namespace

Translations Translations::Read(const Path& file) {
    Translations result;
    const std::vector<SourceLine> lines = ReadLines(file);
    std::array<std::map<std::string, int>, 3> lineOf;
    for (const SourceLine& line : lines) {
        const Entry& entry = result.entries_.emplace_back(ReadEntry(line));
        for (size_t language = 0; language < entry.size(); ++language) {
            // `emplace` leaves an existing entry alone, so for a repeated text `first` still gives
            // the earlier line for the message. Each language has its own map, so equal texts in
            // different languages are not refused here.
            const auto [first, isNew] = lineOf[language].emplace(entry[language], line.where.line);
            if (!isNew) {
                throw SourceError(line.where,
                                  Quoted(entry[language]) + " is already on line " + std::to_string(first->second));
            }
        }
    }

    // Texts are translated again when drawn, so a translation must not look like another Japanese text.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& text : result.entries_[i]) {
            const auto other = lineOf[0].find(text);
            // A match on the same line is fine: a translation may equal its own Japanese.
            if (other != lineOf[0].end() && other->second != lines[i].where.line) {
                throw SourceError(lines[i].where,
                                  Quoted(text) + " is the Japanese of line " + std::to_string(other->second));
            }
        }
    }
    return result;
}

// Matches the whole Japanese text exactly; the other languages are not searched.
bool Translations::Has(std::string_view japanese) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry[0] == japanese; });
}

}  // namespace kabbit::pack
