#pragma once

#include <optional>
#include <string>

#include "library/surface/TouchOption.h"

namespace kabbit::library::surface {

/// What identifies a component from one repaint to the next.
struct TouchKey {
    int touchId_ = 0;
    int valueId_ = 0;
    int value_ = 0;

    /// "0_3_12"
    std::string ToString() const;
    bool operator==(const TouchKey&) const = default;
};

/// A rectangle that reacts to the pointer, registered while drawing.
class TouchComponent {
public:
    struct Value {
        int id = 0;
        int num = 0;
        /// Compared by identity, never followed.
        const void* o = nullptr;

        void Init() { *this = {}; }
        void Set(int valueId, int number, const void* object) { *this = {valueId, number, object}; }
        void Copy(const Value& other) { *this = other; }
        bool Equals(const Value& other) const { return id == other.id && num == other.num && o == other.o; }
        std::string ToString() const;
    };

    void Init() { *this = {}; }

    static TouchKey GetKey(int id, int valueId, int number) { return {id, valueId, number}; }
    TouchKey Key() const { return {id, value.id, value.num}; }

    /// All four edges count as inside.
    bool CheckHit(float x, float y) const { return x_ <= x && x <= x_ + w_ && y_ <= y && y <= y_ + h_; }
    bool Check(int flag) const { return option_ && (option_->flag & flag) != 0; }
    bool Equals(const TouchComponent& other) const;

    /// Touch areas are invisible.
    void Draw(Graphics& /*g*/) const {}

    int id = 0;
    Value value;
    float x_ = 0;
    float y_ = 0;
    float w_ = 0;
    float h_ = 0;
    std::optional<TouchOption> option_;
    /// The button that registered it. It may be gone by now, so this is only for comparing.
    const UIButton* button_ = nullptr;
    bool active_ = false;
    /// The last sample pressed inside it.
    bool isPush_ = false;
};

}  // namespace kabbit::library::surface
