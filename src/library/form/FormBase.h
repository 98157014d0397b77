#pragma once

#include <functional>
#include <memory>

#include "library/ui/Canvas.h"

namespace kabbit::library::form {

/// A screen on the form stack. Every started form is drawn; only the top one updates and receives touches.
/// Forms are always owned by shared_ptr.
class FormBase : public std::enable_shared_from_this<FormBase> {
public:
    enum class BaseState { Init, Update, Draw, Finish };
    using SetButtonInfo = std::function<void(UIButton&)>;

    FormBase();
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;
    virtual ~FormBase() = default;

    virtual bool IsSubForm() const { return false; }
    virtual void MouseWheelEvent(bool /*plus*/) {}
    /// Sets `canvas_`, `apdat_` and `view_`.
    virtual bool Init();
    virtual bool Update() { return true; }
    virtual void Draw(Graphics& /*g*/) {}
    virtual void Finish() {}
    /// False keeps the game view from turning the event into a key press.
    virtual bool OnTouchEvent(const TouchEvent& /*e*/) { return true; }
    virtual int GetTouchValue(int type, int value) = 0;
    /// Receives the value of a touched component; returns whether something took it.
    virtual bool SetTouchValue(int type, int value) = 0;

    /// The form is started at the end of this update, and updates from the next.
    virtual bool Push(std::shared_ptr<FormBase> form);
    /// This form is finished and removed at the end of the update.
    bool Pop();
    bool IsTopForm() const;

    /// Takes the select key's pulse, and with it clears the touch marker.
    static bool IsPushSelect();
    static bool IsPushKeyPulse(int keyId);
    static bool IsPushKeyState(int keyId);
    static bool IsPushKeyRepeat(int keyId);

    /// Makes a button that no form manages.
    void CreateButton(std::shared_ptr<UIButton>& button, const SetButtonInfo& func);

    inline static Canvas* canvas_ = nullptr;
    inline static AppData* apdat_ = nullptr;
    inline static GameView* view_ = nullptr;

    FormManager* formMan_;
    BaseState baseState_ = BaseState::Init;
};

}  // namespace kabbit::library::form
