/*
 * Tracks the running host through a pointer that its constructor sets and its destructor clears.
 */
#include "platform/Host.h"

#include <stdexcept>

namespace kabbit::platform {
namespace {

Host* current = nullptr;

}  // namespace

Host::Host() {
    // A constructor that throws here runs no ~Host, so the first host stays current.
    if (current) throw std::logic_error("a host is already running");
    current = this;
}

Host::~Host() {
    current = nullptr;
}

Host& CurrentHost() {
    if (!current) throw std::logic_error("no host is running");
    return *current;
}

bool HasHost() {
    return current != nullptr;
}

}  // namespace kabbit::platform
