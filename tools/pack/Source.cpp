/*
 * Reads text sources and cuts them into pieces for the packer's parsers. ReadLines attaches a
 * Location to each line it keeps, and the number parsers take that Location so that a SourceError
 * can name the place. The splitting functions share one set of blanks: space, tab and carriage
 * return, so files with Windows line ends read the same.
 */
#include "pack/Source.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace kabbit::pack {
namespace {

constexpr std::string_view BLANKS = " \t\r";

template <class Number>
Number Parse(std::string_view text, const Location& where, const char* kind) {
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    const char* last = digits.data() + digits.size();
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Both checks are needed: "12px" parses as 12 without an error but stops before the end, while
    // empty or overflowing text reports an error.
    if (error != std::errc() || end != last) throw SourceError(where, Quoted(text) + " is not " + kind);
    return value;
}

}  // namespace

std::string Location::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

SourceError::SourceError(const Location& where, const std::string& reason)
    : std::runtime_error(where.ToString() + ": " + reason) {}

std::vector<SourceLine> ReadLines(const Path& file) {
    // The line is still 0 here, so a file that cannot be opened is reported by its name alone.
    Location where{file.string()};
    std::ifstream in(file);
    if (!in) throw SourceError(where, "cannot be read");

    std::vector<SourceLine> lines;
    for (std::string raw; std::getline(in, raw);) {
        // Counts skipped lines too, so the numbers match what an editor shows.
        ++where.line;
        const std::string_view text = Trim(raw);
        // A '#' further along the line is kept as text.
        if (!text.empty() && text.front() != '#') lines.push_back({where, std::string(text)});
    }
    return lines;
}

std::vector<Path> SourceFiles(const Path& directory, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(directory)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order differs between systems; sorting keeps the results repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // For " ab " the first kept index is 1 and the last is 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // The bound includes the end of the text, so "a," gives "a" and an empty part, and empty text
    // gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(BLANKS); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(BLANKS, start);
        // At the last word end is npos; substr then stops at the end of the text, and the next
        // search ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

int ParseInt(std::string_view text, const Location& where) {
    return Parse<int>(text, where, "a whole number");
}

float ParseFloat(std::string_view text, const Location& where) {
    return Parse<float>(text, where, "a number");
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace kabbit::pack
