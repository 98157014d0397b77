#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A conversation of an event script. The table is loaded, but the game has no use for it.
class Talk : public BaseData {
public:
    static constexpr int TYPE_EMPTY = -1;
    static constexpr int TYPE_OPERATOR = 0;

    static inline std::vector<std::string> texts_;

    std::vector<Column> Columns() override { return {{"charIndex_", &charIndex_}, {"txtId_", &txtId_}}; }

    std::vector<int> charIndex_;  ///< The speaker of each line.
    std::vector<int> txtId_;
};

}  // namespace kabbit::data
