#pragma once

#include <exception>
#include <string>

namespace kabbit {

/// The message of the error that `call` throws, or "no error".
template <class F>
std::string ErrorOf(F call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace kabbit
