/*
 * Reaches a record's members by column name, through the list that Columns() builds. LoadMembers
 * uses it to fill a record from a table line, and SetTranslate to exchange its texts when the
 * language changes.
 */
#include "data/BaseData.h"

#include <algorithm>
#include <stdexcept>

#include "ext/util/Lib.h"
#include "ext/util/LibStream.h"
#include "ext/util/StringArrayStream.h"
#include "library/util/Language.h"

namespace kabbit::data {

void BaseData::ReadWriteSystem(RecordStream stream) {
    Lib::ReadWrite(stream, systemInit_);
}

Column::Member BaseData::FindColumn(const std::vector<Column>& columns, std::string_view name) {
    const auto found = std::ranges::find(columns, name, &Column::name);
    if (found == columns.end()) throw std::invalid_argument("no such column: " + std::string(name));
    return found->member;
}

void BaseData::LoadMembers(std::span<const std::string> names, StringArrayStream& sa) {
    const std::vector<Column> columns = Columns();
    for (const std::string& name : names) {
        // The type of the bound member chooses how the value is read. Get is given no name, so
        // `names` must be in the order of the values in `sa`.
        std::visit([&]<class T>(T* member) { *member = sa.Get<T>(); }, FindColumn(columns, name));
    }
}

std::vector<std::string_view> BaseData::GetTranslateTable() {
    std::vector<std::string_view> names;
    for (const Column& column : Columns()) {
        if (column.translated) names.push_back(column.name);
    }
    return names;
}

void BaseData::SetTranslate(const TextLists& langage, int now, int next) {
    if (now < 0 || next < 0) {
        now = Language::JAPANESE;
        next = Language::Current();
    }
    if (!Lib::CheckLength(langage, next)) return;
    // Under an unknown language the texts have stayed Japanese.
    const std::vector<std::string>& from = langage[Lib::CheckLength(langage, now) ? now : Language::JAPANESE];
    const std::vector<std::string>& to = langage[next];

    for (const std::string_view name : GetTranslateTable()) {
        // The present text is itself the key: if it is entry 7 of `from`, entry 7 of `to` replaces
        // it. Of equal entries the first one counts, and a text past the end of a shorter `to`
        // stays as it is.
        const auto found = std::ranges::find(from, GetValue<std::string>(name));
        const auto index = found - from.begin();
        if (found != from.end() && index < std::ssize(to)) SetText(name, to[index]);
    }
}

}  // namespace kabbit::data
