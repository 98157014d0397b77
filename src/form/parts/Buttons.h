#pragma once

#include <string_view>

#include "ext/ui/UIButton.h"

// The menus' buttons. A button's value is what its `Render` and its handler are given as `o`.
namespace kabbit::form {

/// A tap on a button that stands free, and so can be hit some way outside its edges.
UIButton::TouchCommand RoomyClick(int value = 0);
/// A tap on one of the arrows of `SubForm::CreateLRButton`.
UIButton::TouchCommand ArrowClick(int side);

/// A window button that draws itself with `render` and hands its value to `choose`.
void CreateChoiceButton(MyFormBase& form, ButtonPtr& button, UIButton::FuncRender render,
                        std::function<void(int value)> choose);
/// The face of a window button, lit while it is the marked one. Its title stands `raise` above the middle.
void DrawButtonFace(Graphics& g, float w, float h, int size, std::string_view title, int raise = 1);

/// A button that hangs `gap` below `above`, centred at `share` of its width. It can be hit in that gap as well.
void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, int gap, int value = 0, float share = 0.5f);
/// The same with a command of the caller's, which carries the value.
void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, int gap, const UIButton::TouchCommand& command,
                     float share = 0.5f);

/// A box in the middle of the screen that stacks the first two or three values of a window button. With `isMark` they
/// take two taps. Returns the box.
RectF DrawChoiceBox(Graphics& g, UIButton& button, int count, float slideX, bool isMark = false);

/// The low button that stretches to the width `w`, for `Render` callbacks. Leaves the colour white.
void DrawWideButton(Graphics& g, float w);
int WideButtonHeight();

}  // namespace kabbit::form
