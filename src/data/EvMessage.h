#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A message of an event script. The table is loaded, but the game has no use for it.
class EvMessage : public BaseData {
public:
    std::vector<Column> Columns() override { return {{"type_", &type_}, {"text_", &text_}}; }

    int type_ = 0;
    std::string text_;
};

}  // namespace kabbit::data
