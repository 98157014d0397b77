#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Fwd.h"
#include "ext/util/RecordStream.h"

namespace kabbit::ext::util {
class StringArrayStream;
}

namespace kabbit::data {

using IntRows = std::vector<std::vector<int>>;

/// One list of texts per language; entry k of every list is the same text.
using TextLists = std::vector<std::vector<std::string>>;

/// A table column, bound to the member of one record that it fills.
struct Column {
    using Member =
        std::variant<bool*, int*, float*, std::string*, std::vector<int>*, std::vector<float>*, IntRows*, TextLists*>;

    static constexpr bool TRANSLATED = true;

    std::string_view name;
    Member member;
    bool translated = false;
};

/// One line of a master-data table, with the hooks through which the loader and the save code drive every record.
class BaseData : public IReadWrite, public IReadWriteSystem {
public:
    /// The record's table columns in table order. The loader, the language pass and the packer all work from this list.
    virtual std::vector<Column> Columns() { return {}; }

    /// Resets what lasts for one stage part.
    virtual void NewGame() {}
    /// Gives the saved progress its first-start values.
    virtual void InitSystem() { systemInit_ = true; }
    /// Runs once, right after the columns are filled.
    virtual void DataLoadInit() {}
    /// Receives the second line of the table, on a throwaway record.
    virtual void LoadStatic(StringArrayStream&) {}
    /// The record's part of the game record.
    void ReadWrite(RecordStream) override {}
    /// The record's part of the system record.
    void ReadWriteSystem(RecordStream stream) override;
    virtual void TakeReadWrite(RecordStream stream) { ReadWrite(stream); }
    void FindNewDelete() {}

    /// Fills the named columns from `sa`. Throws for an unknown name or an unreadable value.
    void LoadMembers(std::span<const std::string> names, StringArrayStream& sa);

    /// Throws unless the column exists and holds a T.
    template <class T>
    T& GetValue(std::string_view valueName) {
        return *std::get<T*>(FindColumn(Columns(), valueName));
    }
    void SetText(std::string_view valueName, std::string_view value) { GetValue<std::string>(valueName) = value; }

    /// The names of the columns that follow the language.
    std::vector<std::string_view> GetTranslateTable();

    /// Maps the translatable texts from language `now` to `next`; when either is negative, from Japanese to the
    /// language of the settings. Unknown texts and unknown languages change nothing.
    void SetTranslate(const TextLists& langage, int now, int next);

    template <class Texts>
    static Texts StaticString(Texts texts) {
        return texts;
    }

    int id_ = -1;
    bool find_ = false;        ///< Unlocked.
    bool new_ = false;         ///< Carries a "new" mark in the menus.
    bool newDelete_ = false;   ///< The mark has been shown and can be cleared.
    bool systemInit_ = false;  ///< The saved progress has been restored or given its defaults.

private:
    static Column::Member FindColumn(const std::vector<Column>& columns, std::string_view name);
};

}  // namespace kabbit::data
