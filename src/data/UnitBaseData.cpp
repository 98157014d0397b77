/*
 * Names the four states for units and for buildings, both lists indexed by the STATE_ constants,
 * and adds the use flag to the inherited system data.
 */
#include "data/UnitBaseData.h"

#include "ext/util/LibStream.h"

namespace kabbit::data {

const std::array<TLText, 4> UnitBaseData::STATE_LIST = {TLText("攻撃"), TLText("体力"), TLText("早さ"),
                                                        TLText("コスト")};
const std::array<TLText, 4> UnitBaseData::CHIP_STATE = {TLText("生産"), TLText("体力"), TLText("早さ"),
                                                        TLText("コスト")};

void UnitBaseData::InitSystem() {
    AchieveBase::InitSystem();
    use_ = false;
}

void UnitBaseData::ReadWriteSystem(RecordStream stream) {
    AchieveBase::ReadWriteSystem(stream);
    // Comes after the base's fields; both reading and writing rely on this order.
    Lib::ReadWrite(stream, use_);
}

}  // namespace kabbit::data
