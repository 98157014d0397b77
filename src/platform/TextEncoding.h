#pragma once

#include <string>

#include "platform/Bytes.h"

namespace kabbit::platform {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, CodePage932 };

/// Converts to UTF-8. A byte-order mark is kept, and what can't be decoded becomes U+FFFD. Safe on any thread.
std::string DecodeText(ByteSpan bytes, Encoding encoding);

}  // namespace kabbit::platform
