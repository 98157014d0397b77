/*
 * Keeps a level in step with a total of experience, using a table supplied as a function. AddExp
 * is the central step: it changes the total, derives the level from it and cuts the surplus at the
 * maximum; SetExp restarts at level 1 and goes through it. Both functions must be attached before
 * levels are computed, since calling an empty std::function throws.
 */
#include "ext/game/LvupObject.h"

#include <algorithm>

#include "ext/util/LibMath.h"
#include "ext/util/LibStream.h"

namespace kabbit::ext::game {

LvupObject::LvupObject(FuncLvMax lvMax, FuncLvExp lvExp) : LvMax(std::move(lvMax)), LvExp(std::move(lvExp)) {}

void LvupObject::SetFunc(FuncLvMax lvMax, FuncLvExp lvExp) {
    SetLvMax(std::move(lvMax));
    SetLvExp(std::move(lvExp));
}

bool LvupObject::ClampAtMax() {
    if (!IsLvMax()) return false;
    lv_ = LvMax();
    exp_ = LvExp(lv_ - 1);
    return true;
}

int LvupObject::AddExp(std::int64_t exp) {
    // A loss passes even at the maximum, so that it can lower the level again.
    if (exp >= 0 && ClampAtMax()) return 0;

    const int oldLv = lv_;
    exp_ = std::max<std::int64_t>(exp_ + exp, 0);
    lv_ = GetExpLv(exp_);
    if (lv_ != oldLv) ClampAtMax();
    return lv_ - oldLv;
}

void LvupObject::SetExp(std::int64_t exp) {
    lv_ = 1;
    exp_ = 0;
    AddExp(exp);
}

void LvupObject::SetLv(int lv) {
    lv_ = Lib::Clamp(lv, 1, LvMax());
    exp_ = lv_ > 1 ? LvExp(lv_ - 1) : 0;
}

int LvupObject::GetExpLv(std::int64_t exp) const {
    const int lvMax = LvMax();
    // With a table of 100, 300 a total of 100 gives level 2: reaching the threshold exactly is
    // enough.
    int lv = 1;
    while (lv < lvMax && LvExp(lv) <= exp) ++lv;
    return lv;
}

std::int64_t LvupObject::GetNextExp(int lv, std::int64_t exp) const {
    if (lv <= 0 || lv >= LvMax()) return 0;
    return LvExp(lv) - std::max(exp, LvExp(lv - 1));
}

int LvupObject::GetNextExpRatio(int lv, std::int64_t exp) const {
    if (lv >= LvMax()) return 100;
    if (exp <= 0) return 0;
    const std::int64_t start = LvExp(lv - 1);
    return Lib::GetRatio(exp - start, LvExp(lv) - start);
}

int LvupObject::GetLvRatio() const {
    return Lib::GetRatio(lv_, LvMax());
}

int LvupObject::GetLvParam(int def, int max) const {
    return Lib::GetLvParam(*this, def, max);
}

int LvupObject::CheckAddExp(int lv, std::int64_t exp, std::int64_t add, bool& isMax) const {
    // A negative `add` cannot push the result below `lv`, so the gain is at least 0.
    const int reached = std::max(lv, GetExpLv(exp + add));
    isMax = reached >= LvMax();
    return reached - lv;
}

void LvupObject::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, lv_);
    Lib::ReadWrite(stream, exp_);
}

}  // namespace kabbit::ext::game
