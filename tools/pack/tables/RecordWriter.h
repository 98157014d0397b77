#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "pack/Ids.h"
#include "pack/art/ArtCatalog.h"
#include "pack/tables/TableSource.h"
#include "pack/tables/Translations.h"

namespace kabbit::pack {

/// All that a row may refer to.
struct Sources {
    std::map<std::string, TableSource> tables;
    Translations translations;
    ArtCatalog art;
};

/// Turns a word of a source into its number, or throws a SourceError.
using Domain = std::function<int(std::string_view word, const Location& where)>;

/// Whole numbers within the bounds, both included.
Domain Between(int min, int max = std::numeric_limits<int>::max());
/// The blank-separated names stand for `first`, `first` + 1 and so on.
Domain Kinds(std::string_view names, int first = 0);
Domain Ids(IdList list);
Domain Keys(const TableSource& table);

/// Builds one line of a packed table from a source row.
///
/// Each call reads the cell of that column, checks it, writes the record's field of the same name and returns the
/// value. Every row of a table must make the same calls in the same order.
class RecordWriter {
public:
    RecordWriter(const SourceRow& row, Sources& sources);

    /// Needs a translation, unless it is empty.
    std::string Text(const std::string& column);
    bool Flag(const std::string& column);
    /// The cell may be empty only when there is a fallback.
    int Int(const std::string& column, const Domain& domain, std::optional<int> fallback = {});
    float Float(const std::string& column, std::optional<float> fallback = {});
    std::vector<int> Ints(const std::string& column, const Domain& domain);
    std::vector<float> Floats(const std::string& column);
    /// A list of lists. Place i of each takes domain i; the last domain serves all further places.
    std::vector<std::vector<int>> Rows(const std::string& column, const std::vector<Domain>& domains);
    /// Writes `iconU` and `iconV` for the named cell of an icon sheet; an empty name gives the first cell.
    void Icon(const std::string& folder, const std::string& sheet, const std::string& name);

    /// For fields that are worked out rather than copied: `Take` reads a cell, `Put` writes a field.
    std::string Take(const std::string& column);
    std::vector<std::string> TakeList(const std::string& column);
    void Put(const std::string& column, int value);
    void Put(const std::string& column, const std::vector<int>& values);

    void Require(bool condition, const std::string& reason) const;
    const SourceRow& Row() const { return row_; }
    const TableSource& Table(const std::string& name) const { return sources_.tables.at(name); }
    ArtCatalog& Art() const { return sources_.art; }

    /// The finished line. Refuses a row with a cell that nothing has read.
    std::string Line() const;
    const std::vector<std::string>& Fields() const { return fields_; }

private:
    void Write(const std::string& column, const std::string& tokens);

    const SourceRow& row_;
    Sources& sources_;
    std::set<std::string> taken_;
    std::vector<std::string> fields_;
    std::string line_;
};

/// The array form of the table files: the count, then the elements.
std::string ArrayTokens(const std::vector<std::string>& elements);
std::string ArrayTokens(const std::vector<int>& elements);

}  // namespace kabbit::pack
