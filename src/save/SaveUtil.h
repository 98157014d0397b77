#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "save/Property.h"

/// The slot lists from which a schema builds its containers.
namespace kabbit::SaveUtil {

/// The slots of one type, with their defaults.
template <class T>
class SaveDefault {
public:
    struct Value {
        int id_;
        T value_;
    };

    /// Returns `id`. Throws when the slot is already registered.
    int Add(int id, T value) {
        if (std::ranges::count(values_, id, &Value::id_) > 0) throw std::logic_error("");
        values_.push_back({id, std::move(value)});
        return id;
    }

    int Count() const { return static_cast<int>(values_.size()); }

    /// The defaults by slot id, with zero or none in the gaps. Never empty.
    std::vector<T> ToArray() const {
        std::vector<T> array(1);
        for (const auto& [id, value] : values_) {
            if (id >= std::ssize(array)) array.resize(id + 1);
            array[id] = value;
        }
        return array;
    }

private:
    std::vector<Value> values_;
};

/// All the slots of one schema.
struct DefaultValue {
    /// Registers byte slots; they start out empty.
    void AddBins(std::initializer_list<int> ids) {
        for (const int id : ids) bins_.Add(id, Bytes());
    }

    std::shared_ptr<Property> Create() const {
        return std::make_shared<Property>(ints_.ToArray(), longs_.ToArray(), floats_.ToArray(), strings_.ToArray(),
                                          bins_.ToArray());
    }

    SaveDefault<int> ints_;
    SaveDefault<std::int64_t> longs_;
    SaveDefault<float> floats_;
    SaveDefault<std::optional<std::string>> strings_;
    SaveDefault<std::optional<Bytes>> bins_;
};

}  // namespace kabbit::SaveUtil
