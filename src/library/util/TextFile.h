#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "platform/TextEncoding.h"

/// Readers of text files on the device's file system.
namespace kabbit::StringUtil {

struct InfoList {
    /// The largest id plus 1, and at least 1.
    int max = 1;
    /// By line; -1 for a line without an id.
    std::vector<int> ids;
    std::vector<std::string> names;
};

std::optional<platform::Encoding> DetectEncodingFromBOM(ByteSpan bytes);

/// A file without a byte-order mark is read as Shift_JIS. A missing file is logged, and then either throws IOError or
/// gives the empty text.
std::string ReadText(std::string_view path, bool messageBox, bool throwException);

/// The file's lines, trimmed.
std::vector<std::string> ReadLine(std::string_view directory, std::string_view fileName, bool zeroSkip, bool messageBox,
                                  bool throwException);
/// Always drops empty lines, and throws when the file is missing.
std::vector<std::string> ReadLine(std::string_view fileName, bool zeroSkip);

/// Reads lines of the form "id TAB name" or "name".
InfoList ReadInfoList(std::string_view fileName);

}  // namespace kabbit::StringUtil
