/*
 * Loads text files through the platform host and turns them into lines or lists of ids and names.
 * ReadText fetches and decodes the bytes, ReadLine splits the result, and ReadInfoList parses each
 * line into columns. A missing file is dealt with in ReadText alone.
 */
#include "library/util/TextFile.h"

#include <algorithm>
#include <utility>

#include "library/io/IOError.h"
#include "library/ui/MainBase.h"
#include "library/util/NumberText.h"
#include "library/util/Numeric.h"
#include "library/util/StringUtil.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace kabbit::StringUtil {

using platform::Encoding;

std::optional<Encoding> DetectEncodingFromBOM(ByteSpan bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 mark begins like the UTF-16 one, so it goes first.
    static constexpr std::pair<std::string_view, Encoding> MARKS[] = {
        {"\xFF\xFE\0\0"sv, Encoding::Utf32LE}, {"\xFF\xFE"sv, Encoding::Utf16LE},     {"\xFE\xFF"sv, Encoding::Utf16BE},
        {"\xEF\xBB\xBF"sv, Encoding::Utf8},    {"\0\0\xFE\xFF"sv, Encoding::Utf32BE},
    };
    for (const auto& [mark, encoding] : MARKS) {
        if (AsText(bytes).starts_with(mark)) return encoding;
    }
    return std::nullopt;
}

std::string ReadText(std::string_view path, bool /*messageBox*/, bool throwException) {
    platform::Host& host = platform::CurrentHost();
    // Only the file access runs inside RunOnUiThread; decoding follows on the calling thread.
    const auto bytes = MainBase::RunOnUiThread([&] { return host.GetFiles().Read(std::string(path)); });
    if (bytes) return platform::DecodeText(*bytes, DetectEncodingFromBOM(*bytes).value_or(Encoding::CodePage932));

    const std::string message = std::string(path) + "が\n見つかりません";
    host.Log(message);
    if (throwException) throw IOError(message);
    // ReadLine turns this empty text into no lines with `zeroSkip`, but into one empty line
    // without it.
    return {};
}

std::vector<std::string> ReadLine(std::string_view directory, std::string_view fileName, bool zeroSkip, bool messageBox,
                                  bool throwException) {
    std::string path(directory);
    if (!path.empty()) path += '/';
    path += fileName;
    // Trimming also removes the carriage return of CR LF line ends.
    return Split(ReadText(path, messageBox, throwException), '\n', zeroSkip, true);
}

std::vector<std::string> ReadLine(std::string_view fileName, bool /*zeroSkip*/) {
    return ReadLine("", fileName, true, false, true);
}

InfoList ReadInfoList(std::string_view fileName) {
    InfoList list;
    for (const std::string& line : ReadLine(fileName, true)) {
        // Empty columns are skipped, so doubled TABs do no harm, and columns after the second are
        // ignored.
        const auto parts = SplitView(line, "\t", true, true);
        const bool hasId = parts.size() >= 2;
        // A first column that is no number throws and ends the whole read.
        list.ids.push_back(hasId ? ParseNumber<int>(parts[0]) : -1);
        list.names.emplace_back(hasId ? parts[1] : line);
        // Id 7 gives 8, and -1 gives 0, which leaves the starting 1 in place. The largest int
        // wraps to the smallest and so never raises the maximum.
        list.max = std::max(list.max, WrapAdd(list.ids.back(), 1));
    }
    return list;
}

}  // namespace kabbit::StringUtil
