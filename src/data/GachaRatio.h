#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// How likely the fortune rank with this record's id is accepted.
class GachaRatio : public BaseData {
public:
    std::vector<Column> Columns() override { return {{"ratio_", &ratio_}}; }

    std::vector<float> ratio_;  ///< By luck level.
};

}  // namespace kabbit::data
