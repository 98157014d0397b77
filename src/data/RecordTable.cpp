/*
 * Holds the checked side of the record table: lookups that throw, creation by id and growth with
 * gaps.
 */
#include "data/RecordTable.h"

#include <stdexcept>
#include <string>

namespace kabbit::data {

BaseData& RecordTableBase::operator[](int id) const {
    if (BaseData* record = Find(id)) return *record;
    throw std::out_of_range(std::string(class_.fileName) + " has no record " + std::to_string(id));
}

BaseData& RecordTableBase::Add(int id) {
    // Checked before `id + 1` is computed, so the sum cannot overflow.
    if (id < 0 || id >= MAX_LENGTH) throw std::out_of_range("impossible record id " + std::to_string(id));
    Grow(id + 1);
    // Replacing a record destroys the old one, so references to it become invalid.
    records_[id] = class_.create();
    records_[id]->id_ = id;
    return *records_[id];
}

void RecordTableBase::Grow(int length) {
    if (length > MAX_LENGTH) throw std::out_of_range("impossible table length " + std::to_string(length));
    if (length > Length()) records_.resize(length);
}

void RecordTableBase::NewGame() const {
    for (BaseData& record : *this) {
        record.NewGame();
        record.FindNewDelete();
    }
}

}  // namespace kabbit::data
