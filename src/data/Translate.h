#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A batch of texts in every language.
class Translate : public BaseData {
public:
    static constexpr int JP = 0;
    static constexpr int EN = 1;
    static constexpr int ZH_TW = 2;

    std::vector<Column> Columns() override { return {{"text_", &text_}}; }

    TextLists text_;
};

}  // namespace kabbit::data
