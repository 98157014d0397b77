#include "ext/ui/RepeatList.h"

#include <algorithm>
#include <utility>

#include "library/surface/TouchEvent.h"

namespace kabbit::ext::ui {
namespace {

/// The events a held area stays quiet for after its push.
constexpr int REPEAT_PAUSE = 10;

}  // namespace

bool RepeatList::OnTouchEvent(const TouchEvent& e) {
    const TouchComponent::Value& area = e.component->value;
    const auto held = Find(area.id, area.num);
    if (held == held_.end()) {
        if (e.IsHolding()) held_.push_back({area.id, area.num});
        return e.IsHolding();
    }
    // A plain release counts as well: it is followed by no LOST, and the next push must start afresh.
    if (e.IsLettingGo()) {
        held_.erase(held);
        return false;
    }
    return e.IsHolding() && ++held->wait_ > REPEAT_PAUSE;
}

bool RepeatList::IsPush(int valueId, int value) {
    const auto held = Find(valueId, value);
    return held != held_.end() && (std::exchange(held->onePush_, false) || held->wait_ > REPEAT_PAUSE);
}

std::vector<RepeatList::RepeatInfo>::iterator RepeatList::Find(int valueId, int value) {
    return std::find_if(held_.begin(), held_.end(),
                        [=](const RepeatInfo& info) { return info.valueId == valueId && info.value == value; });
}

}  // namespace kabbit::ext::ui
