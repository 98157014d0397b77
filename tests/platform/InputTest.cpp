/*
 * Feeds hand-made SDL events to SdlInput and reads the outcome frame by frame from the InputQueue
 * behind it. Several events may arrive before the first Advance, and the queue spreads them over
 * later frames so that a quick press isn't lost. The helpers fill in just the event fields a case
 * needs. The window is 200 by 100, which fixes the pixel positions expected for touches.
 */
#include <gtest/gtest.h>

#include "platform/common/GlWindow.h"
#include "platform/desktop/SdlInput.h"

namespace kabbit::platform {
namespace {

class InputTest : public testing::Test {
protected:
    void Click(Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        input.Handle({.button = {.type = type, .which = device, .button = button, .x = x}});
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x) {
        // SDL gives finger positions as fractions of the window, so y = 0.5 becomes 50 of 100
        // pixels.
        input.Handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5f}});
    }
    void Strike(SDL_Keycode code) {
        input.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        input.Handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = code}}});
    }

    // The order of these members matters, since input is built from the window and the queue.
    GlWindow window{GlWindow::Kind::Offscreen, "", 200, 100};
    InputQueue queue;
    SdlInput input{window.Handle(), queue};
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenOverTwoEachInItsPlace) {
    // The right button and the mouse events SDL derives from touches must be ignored. If either
    // counted, the first frame would show the mouse at 1 or 2, not at 10.
    Click(SDL_MOUSEBUTTONDOWN, 1, SDL_BUTTON_RIGHT);
    Click(SDL_MOUSEBUTTONDOWN, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Click(SDL_MOUSEBUTTONDOWN, 10);
    Click(SDL_MOUSEBUTTONUP, 12);
    input.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 90}});

    Input frame = queue.Advance();
    EXPECT_TRUE(frame.mouse.pressed && frame.mouse.held);
    EXPECT_EQ(frame.mouseX, 10);
    // The release waits for the second frame and keeps its own position, 12. The motion to 90 that
    // followed is held back until the third.
    frame = queue.Advance();
    EXPECT_TRUE(frame.mouse.released && !frame.mouse.held && !frame.mouse.pressed);
    EXPECT_EQ(frame.mouseX, 12);
    frame = queue.Advance();
    EXPECT_FALSE(frame.mouse.released);
    EXPECT_EQ(frame.mouseX, 90);
}

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
    // Finger 7 is down first, so the press and release of finger 8 change nothing.
    Finger(SDL_FINGERDOWN, 7, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f);
    Finger(SDL_FINGERMOTION, 7, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.9f);
    const auto expectTouch = [&](TouchPhase phase, float x) {
        const Touch touch = queue.Advance().touch.value();
        EXPECT_EQ(touch.phase, phase);
        EXPECT_EQ(touch.x, x);
        EXPECT_EQ(touch.y, 50);
    };
    // With a width of 200, 0.25 becomes 50 and 0.5 becomes 100. Press and motion were both queued
    // before the first frame, yet get a frame each. The third has no event and repeats the last
    // position.
    expectTouch(TouchPhase::Began, 50);
    expectTouch(TouchPhase::Moved, 100);
    expectTouch(TouchPhase::Stationary, 100);
    Finger(SDL_FINGERUP, 7, 0.75f);
    expectTouch(TouchPhase::Ended, 150);
    EXPECT_FALSE(queue.Advance().touch);
}

TEST_F(InputTest, TheQuickestKeyStrokeIsHeldForAFrame) {
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_KP_0, Key::Keypad0},  {SDLK_KP_1, Key::Keypad1},
                                                {SDLK_KP_9, Key::Keypad9},  {SDLK_LEFT, Key::Left},
                                                {SDLK_RETURN, Key::Return}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [code, key] : keys) {
        // Press and release both arrive before the frame, so a queue that kept just the latest
        // state would miss the key.
        Strike(code);
        EXPECT_TRUE(queue.Advance()[key].held) << SDL_GetKeyName(code);
        EXPECT_FALSE(queue.Advance()[key].held) << SDL_GetKeyName(code);
    }
}

}  // namespace
}  // namespace kabbit::platform
