/*
 * Parses the underscore-separated note of the system record and checks it against the stage table
 * before a SavedGame is built.
 */
#include "form/menu/SavedGame.h"

#include "data/StageData.h"
#include "ext/util/Lib.h"
#include "library/util/NumberText.h"
#include "main/Xls.h"
#include "save/SystemData.h"

namespace kabbit::form {

std::optional<SavedGame> SavedGame::Find() {
    const std::vector<std::string> fields = Lib::Split(S::System::String::SaveInfo(), "_", true, true);
    if (fields.size() < 3) return std::nullopt;
    // A field that is not a number becomes -1, which is refused as a day below.
    const auto number = [&](int field) { return TryParseNumber<int>(fields[field]).value_or(-1); };
    const StageData* stage = Xls::StageDataList().Find(number(0));
    if (!stage || number(1) < 0 || !Lib::CheckLength(stage->days_, number(2))) return std::nullopt;
    return SavedGame{*stage, number(1), number(2)};
}

// Days count from 0: in a part of 10 days, day 9 is the last.
bool SavedGame::IsLastDay() const {
    return day >= stage.days_[part] - 1;
}

}  // namespace kabbit::form
