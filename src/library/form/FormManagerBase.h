#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "library/form/FormBase.h"
#include "library/surface/TouchInput.h"

namespace kabbit::library::form {

/// The stack of screens, whose Update and Draw are the whole work of a frame. UI thread only, except for `fpsMax_`.
class FormManagerBase {
public:
    FormManagerBase();
    virtual ~FormManagerBase();

    void Init();

    bool Push(std::shared_ptr<FormBase> form);
    /// Inserts `next` directly below `now`, which must be on the stack.
    bool PushBack(const FormBase& now, std::shared_ptr<FormBase> next);
    /// Makes `form` the only live form. It is started before the others are finished.
    bool ChangeCurrentForm(std::shared_ptr<FormBase> form, bool async = false);

    /// Null when the stack is empty.
    std::shared_ptr<FormBase> GetTopForm() const { return forms_.empty() ? nullptr : forms_.back(); }
    std::shared_ptr<FormBase> GetCurrentForm() const { return GetTopForm(); }
    /// Bottom first.
    const std::vector<std::shared_ptr<FormBase>>& Forms() const { return forms_; }

    /// Reads the input, updates the top form, then starts and finishes forms.
    void Update();
    /// Draws the started forms bottom to top, then the toasts and the black bars.
    void Draw();
    void DrawCover(Graphics& g);

    /// Called around the top form's update.
    virtual void PreUpdate() {}
    virtual void Updated() {}
    /// Whether the Escape key may open the quit question now.
    virtual bool CanAskToQuit() const { return true; }

    /// Frames are not paced while this is set.
    std::atomic<bool> fpsMax_ = false;
    /// The last pointer sample, in game pixels.
    TouchInput touchInput_;
    /// The quit question, while it is open.
    std::shared_ptr<SubForm> endDialog_;

private:
    TouchInput SamplePointer();
    TouchInput ToGamePixels(TouchInput input) const;
    void AskToQuit();
    void UpdateTopForm();
    void StartAndFinishForms();
    void BeginGamePass();

    Canvas* canvas_ = nullptr;
    GameView* view_ = nullptr;
    std::vector<std::shared_ptr<FormBase>> forms_;
    std::optional<std::array<int, 2>> mouseMove_;
    bool drawFlag_ = true;
    std::unique_ptr<Graphics> graphics_;
    /// Tells the teardown whether this stack still exists.
    std::shared_ptr<FormManagerBase*> self_;
};

}  // namespace kabbit::library::form
