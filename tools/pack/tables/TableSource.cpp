/*
 * Reads a table file into rows of named texts, leaving the meaning of the texts to the callers.
 * The first line gives the columns; each later line sets defaults, adds a row or adds settings to
 * the row above it. Defaults are copied into a row when it is read, so they affect only the rows
 * below them. Cells of the row override defaults, and settings override both.
 */
#include "pack/tables/TableSource.h"

#include <algorithm>

namespace kabbit::pack {
namespace {

using Cells = std::map<std::string, std::string>;

constexpr std::string_view DEFAULT_PREFIX = "default ";

/// Reads "column=value" settings; "column+=value" adds a row to a column that is a list of lists.
void ReadSettings(std::string_view text, const Location& where, Cells& cells) {
    for (const std::string& setting : SplitWords(text)) {
        // Only the first equals sign divides, so "a=b=c" sets column a to "b=c".
        const size_t equals = setting.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw SourceError(where, "expected column=value, not " + Quoted(setting));
        }
        const bool append = setting[equals - 1] == '+';
        std::string& cell = cells[setting.substr(0, append ? equals - 1 : equals)];
        if (!append) cell.clear();
        // "drops=1,2" followed by "drops+=3,4" gives "1,2;3,4". On an empty or absent column "+="
        // acts like "=", without a leading semicolon.
        if (!cell.empty()) cell += ';';
        cell += setting.substr(equals + 1);
    }
}

SourceRow ReadRow(const SourceLine& line, const std::vector<std::string>& header, const Cells& defaults) {
    const std::vector<std::string> values = Split(line.text, '|');
    if (values.size() != header.size()) {
        throw SourceError(
            line.where, "expected " + std::to_string(header.size()) + " cells, found " + std::to_string(values.size()));
    }
    SourceRow row{.key = values[0], .where = line.where, .cells = defaults};
    // Starts at 1 because place 0 is the key, which is kept apart from the cells.
    for (size_t i = 1; i < values.size(); ++i) {
        // An empty cell leaves the default in force. To blank out a default, a row needs the
        // setting "column=" below it.
        if (!values[i].empty()) row.cells[header[i]] = values[i];
    }
    return row;
}

}  // namespace

// An absent column and an empty cell look the same to the caller.
std::string SourceRow::Cell(const std::string& column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? std::string() : found->second;
}

std::vector<std::string> SourceRow::List(const std::string& column) const {
    const std::string cell = Cell(column);
    return cell.empty() ? std::vector<std::string>() : Split(cell, ',');
}

TableSource TableSource::Read(const Path& file) {
    TableSource table{.where = {file.string()}};
    std::vector<std::string> header;
    Cells defaults;
    for (const SourceLine& line : ReadLines(file)) {
        if (header.empty()) {
            header = Split(line.text, '|');
            if (header[0] != "key") throw SourceError(line.where, "the first line names the columns, 'key' first");
        } else if (line.text.starts_with(DEFAULT_PREFIX)) {
            // Later default lines add to the earlier ones and replace only the columns they name.
            ReadSettings(line.text.substr(DEFAULT_PREFIX.size()), line.where, defaults);
        } else if (line.text.find('|') == std::string::npos) {
            if (table.rows.empty()) throw SourceError(line.where, "settings need a row above them");
            // Changes the last row in place, so settings may spread over several lines.
            ReadSettings(line.text, line.where, table.rows.back().cells);
        } else {
            SourceRow row = ReadRow(line, header, defaults);
            if (row.key.empty() || std::ranges::count(table.rows, row.key, &SourceRow::key) > 0) {
                throw SourceError(line.where, "every row needs a key of its own, not " + Quoted(row.key));
            }
            // Taken before the row is added, so the first row gets 0.
            row.id = static_cast<int>(table.rows.size());
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

// The result points into `rows` and is valid only while that list is unchanged.
const SourceRow& TableSource::Find(std::string_view key, const Location& from) const {
    const auto found = std::ranges::find(rows, key, &SourceRow::key);
    if (found == rows.end()) throw SourceError(from, where.file + " has no row " + Quoted(key));
    return *found;
}

// Compares texts, not numbers: "01" does not count as "1".
int TableSource::Count(const std::string& column, std::string_view value) const {
    return static_cast<int>(
        std::ranges::count_if(rows, [&](const SourceRow& row) { return row.Cell(column) == value; }));
}

void TableSource::Require(bool condition, const std::string& reason) const {
    if (!condition) throw SourceError(where, reason);
}

}  // namespace kabbit::pack
