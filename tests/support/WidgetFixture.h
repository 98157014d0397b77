#pragma once

#include <functional>
#include <memory>

#include "form/MyFormBase.h"
#include "platform/Input.h"
#include "support/HostFixture.h"

namespace kabbit {

/// A screen whose update and drawing a test supplies.
class ScriptedForm : public MyFormBase {
public:
    bool Update() override;
    void Draw(Graphics& g) override;

    std::function<void()> onUpdate;
    std::function<void(Graphics&)> onDraw;
};

/// Runs the real frame loop on one `ScriptedForm`, without booting the game: the shared art is a `GlyphSheet`, and the
/// only sound is the press sound. Positions are game pixels, and each input takes one frame.
class WidgetFixture : public HostFixture {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    /// Installs the drawing and runs a frame, so that its touch areas exist.
    void Show(std::function<void(Graphics&)> draw);

    void Press(float x, float y);
    void DragTo(float x, float y);
    void Release();
    void Tap(float x, float y);
    void TapKey(platform::Key key);

    std::shared_ptr<ScriptedForm> form;

private:
    float x_ = 0;
    float y_ = 0;
};

}  // namespace kabbit
