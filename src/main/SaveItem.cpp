/*
 * Saves a table's records and restores them by id. Write collects each record in a buffer of its
 * own, because the block's length has to precede its bytes. Read uses that length to hand a known
 * record exactly its block and to step over a block whose id the table doesn't have.
 */
#include "main/SaveItem.h"

#include "data/RecordTable.h"
#include "library/io/IOError.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"
#include "library/util/StreamUtil.h"

namespace kabbit::main {
namespace {

void ReadWritePart(BaseData& record, RecordStream stream, bool isSystem) {
    if (isSystem) {
        record.ReadWriteSystem(stream);
    } else {
        record.ReadWrite(stream);
    }
}

// The record reads from its own block, so one that takes fewer bytes than were saved can't shift
// the records after it.
void ReadBlock(BaseData& record, ByteSpan block, bool isSystem) {
    ByteArrayInputStream input(block);
    try {
        ReadWritePart(record, input, isSystem);
    } catch (const std::exception&) {
        // A half-read record already counts as restored, and would be left without its arrays.
        if (isSystem) record.InitSystem();
        throw;
    }
}

}  // namespace

void SaveItem::Write(OutputStream& os, bool isSystem) const {
    StreamUtil::WriteInt(os, org_->Length());
    // Counted by iterating, since Read loops on this number and passes the length only to Grow.
    StreamUtil::WriteInt(os, static_cast<int>(std::distance(org_->begin(), org_->end())));
    for (BaseData& record : *org_) {
        ByteArrayOutputStream block;
        ReadWritePart(record, block, isSystem);
        StreamUtil::WriteInt(os, record.id_);
        StreamUtil::Write(os, block.View(), true);
    }
}

void SaveItem::Read(InputStream& input, bool isSystem) const {
    const int length = StreamUtil::ReadInt(input);
    const int count = StreamUtil::ReadInt(input);
    org_->Grow(length);
    for (int i = 0; i < count; ++i) {
        BaseData* record = org_->Find(StreamUtil::ReadInt(input));
        const int size = StreamUtil::ReadInt(input);
        if (size < 0) throw IOError("a saved block has a negative length");
        if (record) {
            ReadBlock(*record, *StreamUtil::Read(input, size), isSystem);
        } else {
            // Leaves the stream at the next record's id.
            input.Skip(size);
        }
    }
}

}  // namespace kabbit::main
