#pragma once

#include <optional>
#include <vector>

#include "Fwd.h"
#include "ext/ui/ScrollListOf.h"
#include "playtest/Driver.h"

namespace kabbit::playtest {

/// Finds its way through the menus by the touch areas of the last repaint, so it needs no coordinates of its own.
/// Everything throws when what it looks for never shows.
class Navigator {
public:
    /// Buttons are counted in reading order, and from the end when negative. The last one leaves most screens.
    static constexpr int LAST = -1;
    enum Icon { ICON_PHOTO = -5, ICON_ITEMS, ICON_ACHIEVEMENTS, ICON_FORTUNES, ICON_MAIL };

    explicit Navigator(Driver& driver) : driver_(driver) {}

    void Expect(std::string_view screen);
    int ButtonCount() const;
    /// Waits for the button and taps it, twice if it asks for that.
    void PressButton(int index);
    /// The same for a row of the screen's newest list, which is dragged until the row shows.
    void PressRow(int index);
    /// Presses the first row that `matches`; false when there is none.
    template <class Row>
    bool PressRowWith(auto matches) {
        const std::vector<Row>& rows = Rows<Row>();
        const auto found = std::find_if(rows.begin(), rows.end(), matches);
        if (found == rows.end()) return false;
        PressRow(static_cast<int>(found - rows.begin()));
        return true;
    }
    template <class Row>
    const std::vector<Row>& Rows() const {
        return dynamic_cast<const ScrollListOf<Row>&>(List()).list_;
    }

    /// From the main menu: an entry of the side list by its `Menu` id, or an icon.
    void OpenEntry(int menuId);
    void OpenIcon(Icon icon);
    /// Backs out of whatever is open until the main menu is at rest.
    void GoHome();
    /// Closes the reports that open by themselves, such as a unit's return from training. False when there were none.
    bool DismissNews();
    /// Runs an errand from the main menu, and starts it over whenever such a report gets in its way.
    void Run(const std::function<void()>& errand);

private:
    using Area = library::surface::TouchComponent;

    struct Interrupted {};

    void CheckForNews() const;
    ScrollList& List() const;
    static std::vector<Area> Buttons();
    std::optional<Area> RowArea(int index) const;
    /// True when the tap has only marked the area.
    bool Tap(const Area& area);
    Area ScrollTo(int index);
    [[noreturn]] void Fail(const std::string& what) const;

    Driver& driver_;
};

}  // namespace kabbit::playtest
