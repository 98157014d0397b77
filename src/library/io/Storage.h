#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Fwd.h"
#include "platform/Bytes.h"

/// Whole-file save records in the player's private folder. Callable from any thread; file errors reach the caller.
namespace kabbit::Storage {

/// Replaces the record in one step: after a crash it holds the old bytes or the new, never a mix.
void WriteRecord(int id, ByteSpan data);
void WriteRecord(std::string_view name, ByteSpan data);
void WriteText(std::string_view name, std::string_view text);

/// Empty when the record has never been written.
std::optional<Bytes> ReadRecord(int id);
std::optional<Bytes> ReadRecord(std::string_view name);
std::optional<std::string> ReadText(std::string_view name);

}  // namespace kabbit::Storage
