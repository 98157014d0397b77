#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "Fwd.h"

namespace kabbit::library::util {

template <class Signature>
class FunctionRef;

/// A callback parameter that never allocates. It only refers to the lambda or function object, so it must not be kept
/// beyond the call it was passed to.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    FunctionRef() = default;
    FunctionRef(std::nullptr_t) {}

    template <class F, class Callable = std::remove_reference_t<F>,
              class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<Callable>, FunctionRef> &&
                                       std::is_invocable_r_v<Result, F&, Args...>>>
    FunctionRef(F&& callable)
        : target_(const_cast<std::remove_const_t<Callable>*>(std::addressof(callable))),
          call_([](void* target, Args... args) -> Result {
              return static_cast<Result>((*static_cast<Callable*>(target))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }
    explicit operator bool() const { return call_ != nullptr; }

private:
    void* target_ = nullptr;
    Result (*call_)(void*, Args...) = nullptr;
};

}  // namespace kabbit::library::util
