#pragma once

#include <string>

struct SDL_Window;

namespace kabbit::platform {

/// A window with a current OpenGL ES 2 context that has a stencil buffer.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error` when there is no display or no such context.
    GlWindow(Kind kind, const std::string& title, int width, int height);
    ~GlWindow() { Close(); }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void Close();
    [[noreturn]] void Abandon(const std::string& message);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace kabbit::platform
