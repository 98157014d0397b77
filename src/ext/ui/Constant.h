#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

namespace kabbit::ext::ui {

/// The label and number of a `Constant`, whatever its class.
class ConstantBase {
public:
    ConstantBase(const ConstantBase&) = delete;
    ConstantBase& operator=(const ConstantBase&) = delete;

    operator int() const { return id_; }
    const std::string& ToString() const { return label_; }

    /// Translated once, when the constant is made.
    const std::string label_;
    const int id_;

protected:
    ConstantBase(std::string_view label, int id);
    ~ConstantBase() = default;
};

/// Labelled constants, numbered from 0 in creation order within their class: `struct Label : Constant<Label>`.
template <class Derived>
class Constant : public ConstantBase {
public:
    explicit Constant(std::string_view label) : ConstantBase(label, static_cast<int>(List().size())) {
        List().push_back(this);
    }
    ~Constant() { std::erase(List(), this); }

    /// The constants of the class in creation order.
    static std::vector<const Derived*> GetList() {
        std::vector<const Derived*> list;
        for (const Constant* constant : List()) list.push_back(static_cast<const Derived*>(constant));
        return list;
    }

private:
    static std::vector<const Constant*>& List() {
        static std::vector<const Constant*> list;
        return list;
    }
};

}  // namespace kabbit::ext::ui
