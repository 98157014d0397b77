/*
 * Turns requests for a button, row or screen into taps and drags, using the touch areas and lists
 * of the top form. Places are looked up shortly before they are tapped, after waiting for them
 * where needed. A report on top makes the lookups throw Interrupted, which Run catches to go home
 * and start the errand over. Other failures are runtime errors that pass through Run and end the
 * errand.
 */
#include "playtest/campaign/Navigator.h"

#include <algorithm>
#include <stdexcept>

#include "form/FormManager.h"
#include "form/MenuForm.h"
#include "surface/GameView.h"

namespace kabbit::playtest {
namespace {

// How long a menu is given to slide into place before anything on it is looked for.
constexpr int SLIDE_FRAMES = 24;
/// Slowly enough for the list not to be flung past the row.
constexpr int SCROLL_FRAMES = 12;
// Lets the list settle after a drag, so that the row is not sought while it still moves.
constexpr int COAST_FRAMES = 8;
// Bounds the drags towards a row, the steps home and the attempts at an errand, so that each of
// them ends in a failure instead of looping forever.
constexpr int MOST_STEPS = 100;

// The cast to a reference throws if the top form is of another kind.
const MyFormBase& Top() {
    return dynamic_cast<const MyFormBase&>(*FormManager::GetInstance().GetTopForm());
}

bool IsNews(std::string_view screen) {
    return screen == "info" || screen == "stamp_sheet" || screen == "lvup_list" || screen == "unit_lvup";
}

}  // namespace

void Navigator::Expect(std::string_view screen) {
    if (driver_.WaitFor(screen)) return;
    // A report may be what hides the expected screen. That restarts the errand, while anything
    // else is a failure.
    CheckForNews();
    Fail("expected " + std::string(screen));
}

void Navigator::CheckForNews() const {
    if (IsNews(driver_.Screen())) throw Interrupted();
}

ScrollList& Navigator::List() const {
    CheckForNews();
    const auto& lists = Top().ScrollLists();
    if (lists.empty()) throw std::runtime_error("the screen has no list");
    return *lists.back();
}

std::vector<Navigator::Area> Navigator::Buttons() {
    std::vector<Area> buttons;
    for (const auto& area : GameView::GetInstance().Components()) {
        // The view's areas include more than buttons, such as list rows, so only those that belong
        // to a button of the top form count.
        const auto owns = [&](const ButtonPtr& button) { return button->TouchId == area->id; };
        if (area->active_ && std::ranges::any_of(Top().Buttons(), owns)) buttons.push_back(*area);
    }
    // Sorts from top to bottom, then from left to right. Only buttons with exactly the same top
    // edge count as one line.
    std::ranges::sort(buttons, {}, [](const Area& area) { return std::pair(area.y_, area.x_); });
    return buttons;
}

int Navigator::ButtonCount() const {
    return static_cast<int>(Buttons().size());
}

std::optional<Navigator::Area> Navigator::RowArea(int index) const {
    const ScrollList& list = List();
    const TouchKey key{GameView::ID_DRUG_CLICK, list.valueSelect_, index};
    for (const auto& area : GameView::GetInstance().Components()) {
        // More than half of the cell must show. Of a cell of 100 by 40, a strip of 100 by 25 is
        // enough (5000 > 4000), but 100 by 20 is not.
        const bool mostlyShown = 2 * area->w_ * area->h_ > list.boxW_ * list.boxH_;
        if (area->active_ && area->Key() == key && mostlyShown) return *area;
    }
    return std::nullopt;
}

bool Navigator::Tap(const Area& area) {
    // Has to be worked out before the tap, which may set the marker itself.
    const bool marks =
        area.Check(TouchOption::FLAG_MARKER) && !GameView::CheckMarker(area.id, area.value.id, area.value.num);
    driver_.Tap(area.x_ + area.w_ / 2, area.y_ + area.h_ / 2);
    return marks;
}

void Navigator::PressButton(int index) {
    // Index 2 and index -3 both need three buttons on the screen.
    const int needed = index < 0 ? -index : index + 1;
    const auto shows = [&] {
        CheckForNews();
        return ButtonCount() >= needed;
    };
    if (!driver_.WaitUntil(shows)) Fail("no button " + std::to_string(index));
    const std::vector<Area> buttons = Buttons();
    const Area& button = index < 0 ? buttons.end()[index] : buttons[index];
    if (Tap(button)) Tap(button);
}

Navigator::Area Navigator::ScrollTo(int index) {
    for (int step = 0; step < MOST_STEPS; ++step) {
        if (const std::optional<Area> area = RowArea(index)) return *area;
        const ScrollList& list = List();
        const RectF view = list.listArea_;
        const float x = view.X + view.W / 2;
        const float y = view.Y + view.H / 2;
        // A row up to one line past the start is sought by dragging forwards, which brings back
        // earlier rows; later rows need the opposite drag. Each drag covers half the view, so rows
        // don't slip by unseen.
        const float direction = index <= list.Start() + list.div_ ? 1 : -1;
        const float dx = list.isHorizontal_ ? direction * view.W / 2 : 0;
        const float dy = list.isHorizontal_ ? 0 : direction * view.H / 2;
        driver_.Drag(x - dx / 2, y - dy / 2, x + dx / 2, y + dy / 2, SCROLL_FRAMES);
        driver_.Wait(COAST_FRAMES);
    }
    Fail("no row " + std::to_string(index));
}

void Navigator::PressRow(int index) {
    // Marking a row may scroll the list, so it is looked for again.
    if (Tap(ScrollTo(index))) Tap(ScrollTo(index));
}

void Navigator::OpenEntry(int menuId) {
    if (!PressRowWith<Menu>([&](const Menu& row) { return row.type_ == menuId; })) Fail("no such entry");
    driver_.Wait(SLIDE_FRAMES);
    CheckForNews();
}

void Navigator::OpenIcon(Icon icon) {
    PressButton(icon);
    driver_.Wait(SLIDE_FRAMES);
    CheckForNews();
}

void Navigator::GoHome() {
    for (int step = 0; step < MOST_STEPS; ++step) {
        // Waits before looking, so that the main menu counts as reached only after a rest.
        driver_.Wait(SLIDE_FRAMES);
        DismissNews();
        if (driver_.Screen() == "main_menu") return;
        if (ButtonCount() > 0) PressButton(LAST);
    }
    Fail("no way back to the main menu");
}

bool Navigator::DismissNews() {
    if (!IsNews(driver_.Screen())) return false;
    const auto dismissed = [this] {
        if (!IsNews(driver_.Screen())) return true;
        // Taps directly, since PressButton would throw on the very report to be closed. It goes on
        // until no report is on top, so several in a row are closed too.
        if (ButtonCount() > 0) Tap(Buttons().back());
        return false;
    };
    if (!driver_.WaitUntil(dismissed)) Fail("the report doesn't close");
    return true;
}

void Navigator::Run(const std::function<void()>& errand) {
    for (int attempt = 0; attempt < MOST_STEPS; ++attempt) {
        try {
            // Stands inside the try block, so a report that turns up on the way home also leads to
            // a new attempt.
            GoHome();
            return errand();
        } catch (const Interrupted&) {
            continue;
        }
    }
    Fail("the reports never end");
}

void Navigator::Fail(const std::string& what) const {
    throw std::runtime_error(what + " (the top screen is " + driver_.Screen() + ")");
}

}  // namespace kabbit::playtest
