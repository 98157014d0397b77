/*
 * Builds one packed line out of the cells of a source row. A reading method takes the cell, turns
 * its words into numbers, mostly through a Domain, and hands the result to `Write`, which adds the
 * field name and the tokens together. `Line` comes last, because it compares the columns read so
 * far with those the row has. A failed check throws a SourceError with the place of the row.
 */
#include "pack/tables/RecordWriter.h"

#include <algorithm>

namespace kabbit::pack {

Domain Between(int min, int max) {
    return [=](std::string_view word, const Location& where) {
        const int value = ParseInt(word, where);
        if (value < min) throw SourceError(where, Quoted(word) + " is less than " + std::to_string(min));
        if (value > max) throw SourceError(where, Quoted(word) + " is more than " + std::to_string(max));
        return value;
    };
}

// The names are split once and kept inside the function, so `names` may be a temporary string.
// With "NONE BLOW SLASH" and `first` -1, BLOW is at place 1 and gives 0.
Domain Kinds(std::string_view names, int first) {
    return [names = SplitWords(names), first](std::string_view word, const Location& where) {
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) throw SourceError(where, "unknown kind " + Quoted(word));
        return first + static_cast<int>(found - names.begin());
    };
}

Domain Ids(IdList list) {
    return [list](std::string_view word, const Location& where) { return FindId(list, word, where); };
}

// Holds a reference, so the table must outlive the returned function.
Domain Keys(const TableSource& table) {
    return [&table](std::string_view word, const Location& where) { return table.Find(word, where).id; };
}

// Two elements 5 and 7 give "2|5|7", an empty list gives "0". An element may itself be such an
// array, which is how nested lists are formed.
std::string ArrayTokens(const std::vector<std::string>& elements) {
    std::string tokens = std::to_string(elements.size());
    for (const std::string& element : elements) tokens += '|' + element;
    return tokens;
}

std::string ArrayTokens(const std::vector<int>& elements) {
    std::vector<std::string> texts(elements.size());
    std::ranges::transform(elements, texts.begin(), [](int value) { return std::to_string(value); });
    return ArrayTokens(texts);
}

RecordWriter::RecordWriter(const SourceRow& row, Sources& sources)
    : row_(row), sources_(sources), line_(std::to_string(row.id)) {
    // Rows that the game knows by number say so, and then cannot be moved by accident.
    const std::string id = Take("id");
    // Texts are compared, so row 3 accepts "3" but not "03".
    Require(id.empty() || id == line_, "this row must have id " + id + " but has " + line_);
}

// The cell is written as it stands; the translation is only looked up, not inserted.
std::string RecordWriter::Text(const std::string& column) {
    std::string text = Take(column);
    Require(text.empty() || sources_.translations.Has(text), Quoted(text) + " has no translation");
    Write(column, text);
    return text;
}

bool RecordWriter::Flag(const std::string& column) {
    return Int(column, Between(0, 1), 0) != 0;
}

int RecordWriter::Int(const std::string& column, const Domain& domain, std::optional<int> fallback) {
    const std::string cell = Take(column);
    Require(!cell.empty() || fallback, column + " needs a value");
    // The fallback does not pass through the domain, so -1 can mark "none" even where the domain
    // would refuse it.
    const int value = cell.empty() ? *fallback : domain(cell, row_.where);
    Put(column, value);
    return value;
}

float RecordWriter::Float(const std::string& column, std::optional<float> fallback) {
    std::string cell = Take(column);
    Require(!cell.empty() || fallback, column + " needs a value");
    // A fallback is spelled with six decimals, 1.5 as "1.500000", while a given cell is written
    // exactly as the source has it.
    if (cell.empty()) cell = std::to_string(*fallback);
    const float value = ParseFloat(cell, row_.where);
    Require(value >= 0, column + " must not be negative");
    Write(column, cell);
    return value;
}

std::vector<int> RecordWriter::Ints(const std::string& column, const Domain& domain) {
    std::vector<int> values;
    for (const std::string& word : TakeList(column)) values.push_back(domain(word, row_.where));
    Put(column, values);
    return values;
}

std::vector<float> RecordWriter::Floats(const std::string& column) {
    const std::vector<std::string> words = TakeList(column);
    std::vector<float> values;
    for (const std::string& word : words) {
        values.push_back(ParseFloat(word, row_.where));
        Require(values.back() > 0, column + " must be above 0");
    }
    Write(column, ArrayTokens(words));
    return values;
}

// Semicolons part the lists and commas the words in them. With two domains "1,2;3,4" becomes
// "2|2|1|2|2|3|4": two lists, each led by its own count.
std::vector<std::vector<int>> RecordWriter::Rows(const std::string& column, const std::vector<Domain>& domains) {
    std::vector<std::vector<int>> rows;
    std::vector<std::string> tokens;
    const std::string cell = Take(column);
    for (const std::string& text : cell.empty() ? std::vector<std::string>() : Split(cell, ';')) {
        std::vector<int>& values = rows.emplace_back();
        for (const std::string& word : Split(text, ',')) {
            // The number of values so far is the place of this word. With two domains, places 0,
            // 1, 2 and 3 use domains 0, 1, 1 and 1. `domains` must not be empty, or the
            // subtraction would wrap around.
            values.push_back(domains[std::min(values.size(), domains.size() - 1)](word, row_.where));
        }
        Require(values.size() >= domains.size(), Quoted(text) + " of " + column + " is too short");
        tokens.push_back(ArrayTokens(values));
    }
    Write(column, ArrayTokens(tokens));
    return rows;
}

// Reads no column, so the caller supplies the name, and the two fields are called the same for
// every sheet.
void RecordWriter::Icon(const std::string& folder, const std::string& sheet, const std::string& name) {
    const SheetCell cell = name.empty() ? SheetCell() : Art().Cell(folder, sheet, name, row_.where);
    Put("iconU", cell.u);
    Put("iconV", cell.v);
}

// The column counts as read even when the row has no such cell.
std::string RecordWriter::Take(const std::string& column) {
    taken_.insert(column);
    return row_.Cell(column);
}

std::vector<std::string> RecordWriter::TakeList(const std::string& column) {
    taken_.insert(column);
    return row_.List(column);
}

void RecordWriter::Put(const std::string& column, int value) {
    Write(column, std::to_string(value));
}

void RecordWriter::Put(const std::string& column, const std::vector<int>& values) {
    Write(column, ArrayTokens(values));
}

void RecordWriter::Require(bool condition, const std::string& reason) const {
    if (!condition) throw SourceError(row_.where, reason);
}

std::string RecordWriter::Line() const {
    // The cells include defaults and settings, so a misspelled column name in those is caught here
    // too.
    for (const auto& [column, cell] : row_.cells) Require(taken_.contains(column), "unknown column " + Quoted(column));
    return line_;
}

// The only place that adds a field, which keeps names and values in step. The leading id of the
// line has no entry in `fields_`.
void RecordWriter::Write(const std::string& column, const std::string& tokens) {
    fields_.push_back(column + '_');
    line_ += '|' + tokens;
}

}  // namespace kabbit::pack
