#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BaseData.h"

namespace kabbit::data {

/// What a table knows about the class of its records.
struct RecordClass {
    std::string_view fileName;
    std::unique_ptr<BaseData> (*create)();
};

/// Walks the records of a table in id order, stepping over the ids that have none.
template <class T>
class RecordIterator {
public:
    using Slot = const std::unique_ptr<BaseData>*;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    RecordIterator() = default;
    RecordIterator(Slot slot, Slot end) : slot_(slot), end_(end) { SkipGap(); }

    T& operator*() const { return static_cast<T&>(**slot_); }
    T* operator->() const { return &**this; }
    RecordIterator& operator++() {
        ++slot_;
        SkipGap();
        return *this;
    }
    RecordIterator operator++(int) {
        RecordIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const RecordIterator&) const = default;

private:
    void SkipGap() {
        while (slot_ != end_ && !*slot_) ++slot_;
    }

    Slot slot_ = nullptr;
    Slot end_ = nullptr;
};

/// The records of one class, indexed by id. Ids may have gaps, and a record never moves.
class RecordTableBase {
public:
    /// Ids are small and dense; a longer table can only come from damaged data, and is refused with std::out_of_range.
    static constexpr int MAX_LENGTH = 65536;

    explicit RecordTableBase(const RecordClass& recordClass) : class_(recordClass) {}

    const RecordClass& Class() const { return class_; }
    /// The highest id plus one, gaps included.
    int Length() const { return static_cast<int>(records_.size()); }
    /// Null when no record has that id.
    BaseData* Find(int id) const { return id >= 0 && id < Length() ? records_[id].get() : nullptr; }
    /// Throws std::out_of_range when no record has that id.
    BaseData& operator[](int id) const;

    RecordIterator<BaseData> begin() const { return IteratorAt<BaseData>(0); }
    RecordIterator<BaseData> end() const { return IteratorAt<BaseData>(Length()); }

    /// Creates a blank record, in place of any that has the same id.
    BaseData& Add(int id);
    /// Pads the table with gaps; never shortens it.
    void Grow(int length);
    /// Resets what lasts for one stage part, in every record.
    void NewGame() const;
    void Clear() { records_.clear(); }

protected:
    template <class T>
    RecordIterator<T> IteratorAt(int index) const {
        return {records_.data() + index, records_.data() + records_.size()};
    }

private:
    RecordClass class_;
    std::vector<std::unique_ptr<BaseData>> records_;
};

/// A table that hands out its records under their own type.
template <class T>
class RecordTable : public RecordTableBase {
public:
    explicit RecordTable(std::string_view fileName) : RecordTableBase({fileName, &Create}) {}

    T* Find(int id) const { return static_cast<T*>(RecordTableBase::Find(id)); }
    T& operator[](int id) const { return static_cast<T&>(RecordTableBase::operator[](id)); }
    RecordIterator<T> begin() const { return IteratorAt<T>(0); }
    RecordIterator<T> end() const { return IteratorAt<T>(Length()); }
    T& Add(int id) { return static_cast<T&>(RecordTableBase::Add(id)); }

private:
    static std::unique_ptr<BaseData> Create() { return std::make_unique<T>(); }
};

}  // namespace kabbit::data
