#pragma once

#include <stdexcept>

#include "Fwd.h"

namespace kabbit::ext::util {

/// The stream a record is written to or read from. Its direction decides what `Lib::ReadWrite` does, so one function
/// describes both. A cheap handle: pass it by value, and pass an `InputStream` or `OutputStream` where one is wanted.
class RecordStream {
public:
    RecordStream(InputStream& input) : input_(&input) {}
    RecordStream(OutputStream& output) : output_(&output) {}

    bool IsReading() const { return input_ != nullptr; }
    bool IsWriting() const { return output_ != nullptr; }

    /// Only while reading.
    InputStream& Input() const { return *input_; }
    /// Only while writing.
    OutputStream& Output() const { return *output_; }

private:
    InputStream* input_ = nullptr;
    OutputStream* output_ = nullptr;
};

/// Stored data that no version of the game can have written.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object that can be saved. The order of its `Lib::ReadWrite` calls is its stored format.
class IReadWrite {
public:
    virtual ~IReadWrite() = default;
    virtual void ReadWrite(RecordStream stream) = 0;
};

/// An object with a part that belongs to the system record, and so outlives a new game.
class IReadWriteSystem {
public:
    virtual ~IReadWriteSystem() = default;
    virtual void ReadWriteSystem(RecordStream stream) = 0;
};

}  // namespace kabbit::ext::util
