#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kabbit::pack {

using Path = std::filesystem::path;

/// A place in a source file. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const;
};

/// A source that cannot be packed. The message reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& reason);
};

struct SourceLine {
    Location where;
    std::string text;
};

/// The lines of a file without their outer blanks. Empty lines and lines that start with '#' are left out.
std::vector<SourceLine> ReadLines(const Path& file);

/// The files of one directory that have the extension (".art"), sorted by name; none when there is no such directory.
std::vector<Path> SourceFiles(const Path& directory, std::string_view extension);

std::string_view Trim(std::string_view text);

/// The trimmed parts between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The parts between runs of blanks.
std::vector<std::string> SplitWords(std::string_view text);

/// The whole text must be the number, or else these throw a SourceError.
int ParseInt(std::string_view text, const Location& where);
float ParseFloat(std::string_view text, const Location& where);

/// The text in single quotes, for messages.
std::string Quoted(std::string_view text);

}  // namespace kabbit::pack
