#pragma once

#include <cstdint>
#include <functional>

#include "ext/util/RecordStream.h"

namespace kabbit::ext::game {

/// A level that grows with experience. The owner supplies the maximum and the experience table, and attaches them again
/// after loading: only the level and the experience are stored.
class LvupObject : public IReadWrite {
public:
    using FuncLvMax = std::function<int()>;
    /// The total experience at which level `lv` is left. Strictly increasing; asked for 0 to the maximum - 1.
    using FuncLvExp = std::function<std::int64_t(int lv)>;

    LvupObject() = default;
    LvupObject(FuncLvMax lvMax, FuncLvExp lvExp);

    LvupObject GetCopy() const { return *this; }

    void SetFunc(FuncLvMax lvMax, FuncLvExp lvExp);
    void SetLvMax(FuncLvMax lvMax) { LvMax = std::move(lvMax); }
    void SetLvExp(FuncLvExp lvExp) { LvExp = std::move(lvExp); }

    /// Returns the levels gained, or lost when `exp` is negative. Nothing accumulates beyond the last level's start.
    int AddExp(std::int64_t exp);
    void SetExp(std::int64_t exp);
    /// Moves to the start of a level.
    void SetLv(int lv);
    /// Moves back to the start of the current level.
    void AdjustExp() { SetLv(lv_); }

    bool IsLvMax() const { return lv_ >= LvMax(); }
    /// The level that a total experience gives.
    int GetExpLv(std::int64_t exp) const;

    /// The experience still missing to the next level; 0 at the maximum.
    std::int64_t GetNextExp() const { return GetNextExp(lv_, exp_); }
    std::int64_t GetNextExp(int lv, std::int64_t exp) const;

    /// The progress within the level in percent; 100 at the maximum.
    int GetNextExpRatio() const { return GetNextExpRatio(lv_, exp_); }
    int GetNextExpRatio(int lv, std::int64_t exp) const;

    int GetLvRatio() const;
    int GetLvParam(int def, int max) const;

    /// The levels that adding `add` would give, and whether that reaches the maximum.
    int CheckAddExp(std::int64_t add, bool& isMax) const { return CheckAddExp(lv_, exp_, add, isMax); }
    int CheckAddExp(int lv, std::int64_t exp, std::int64_t add, bool& isMax) const;

    void ReadWrite(RecordStream stream) override;

    int lv_ = 1;
    /// The total gathered since level 1.
    std::int64_t exp_ = 0;
    FuncLvMax LvMax;
    FuncLvExp LvExp;

private:
    bool ClampAtMax();
};

}  // namespace kabbit::ext::game
