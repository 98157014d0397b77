#pragma once

#include "Fwd.h"

namespace kabbit::data {
class RecordTableBase;
}

namespace kabbit::main {

/// Binds a master-data table to a byte slot of a save record.
///
/// The slot holds the table's length, a count, and per record its id and a length-prefixed block, so that records can
/// be added to and removed from the tables between versions.
class SaveItem {
public:
    explicit SaveItem(RecordTableBase& table) : org_(&table) {}

    RecordTableBase& Records() const { return *org_; }

    /// `isSystem` chooses between the records' system parts and their game parts.
    void Write(OutputStream& os, bool isSystem) const;
    /// Throws on damage. The records before the damaged one keep what was read.
    void Read(InputStream& input, bool isSystem) const;

private:
    RecordTableBase* org_;
};

}  // namespace kabbit::main
