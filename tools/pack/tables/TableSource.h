#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Source.h"

namespace kabbit::pack {

/// One record of a table as it was written: texts by column name.
struct SourceRow {
    int id = 0;
    std::string key;
    Location where;
    std::map<std::string, std::string> cells;

    /// Empty when the row has no such cell.
    std::string Cell(const std::string& column) const;
    /// The comma-separated parts of a cell; none for an empty one.
    std::vector<std::string> List(const std::string& column) const;
};

/// A file of content/tables; docs/content.md describes the notation. Ids follow the order of the rows.
struct TableSource {
    Location where;
    std::vector<SourceRow> rows;

    static TableSource Read(const Path& file);

    /// Throws a SourceError at `from` when no row has the key.
    const SourceRow& Find(std::string_view key, const Location& from) const;
    int Count(const std::string& column, std::string_view value) const;
    /// Throws a SourceError for the whole file unless the condition holds.
    void Require(bool condition, const std::string& reason) const;
};

}  // namespace kabbit::pack
