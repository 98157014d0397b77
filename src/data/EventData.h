#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// An event script. The table is loaded, but the game has no use for it.
class EventData : public BaseData {
public:
    static constexpr int EVENT_TALK = 0;
    static constexpr int EVENT_TALK_2 = 1;
    static constexpr int EVENT_DELAY = 2;
    static constexpr int EVENT_GET = 3;

    static constexpr int TERM_MOVE_EVENT = 0;
    static constexpr int TERM_MONEY = 1;

    static inline std::vector<std::string> texts_;

    std::vector<Column> Columns() override {
        return {{"oneLimit_", &oneLimit_},     {"type_", &type_},           {"termScript_", &termScript_},
                {"moveScript_", &moveScript_}, {"talk2Char_", &talk2Char_}, {"talk2TextIndex_", &talk2TextIndex_}};
    }

    bool oneLimit_ = false;
    int type_ = 0;
    IntRows termScript_;
    IntRows moveScript_;
    IntRows talk2Char_;
    IntRows talk2TextIndex_;
};

}  // namespace kabbit::data
