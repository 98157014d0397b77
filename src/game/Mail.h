#pragma once

#include <utility>
#include <vector>

#include "game/Get.h"

namespace kabbit::game {

/// A prize waiting in the mailbox, with the reason it was sent.
class Mail {
public:
    static constexpr int TYPE_LVUP_END = 0;     ///< {unit id}
    static constexpr int TYPE_STAGE_CLEAR = 1;  ///< {stage id, part index, 1 for a first clear}
    static constexpr int TYPE_FIGURE = 2;       ///< {enemy id}
    static constexpr int TYPE_TERRAIN = 3;      ///< {terrain id}
    static constexpr int TYPE_AD = 4;
    static constexpr int TYPE_DAILY = 5;

    Mail() = default;
    Mail(int type, Get get, std::vector<int> arg) : type_(type), arg_(std::move(arg)), get_(get) {}

    static Mail LvupEnd(int id, Get get);
    /// Carries the cheapest advertisement item, or the second cheapest for a first clear.
    static Mail StageClear(int stageId, int index, bool first);
    static Mail Figure(int id);
    static Mail Terrain(int id);
    /// A stamp's prize: one of the item `id`.
    static Mail Ad(int id);
    static Mail Daily(int id);

    void ReadWrite(RecordStream stream);

    int type_ = TYPE_LVUP_END;
    std::vector<int> arg_;
    Get get_;
};

}  // namespace kabbit::game
