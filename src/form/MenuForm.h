#pragma once

#include <functional>

#include "form/SubForm.h"

namespace kabbit::form {

/// One entry of the main menu's side list or icon row, with the state of its slide.
struct Menu {
    /// The side list's ids, which are also the frames of the entries' icons.
    enum : int {
        StageSelect,
        Continue,
        Shop,
        Achieve,
        Credit,
        Config,
        Training,
        Room,
        ItemBox,
        Blacksmith,
        Carpenter,
        Collection,
        Picture,
        BattleState,
        Photo,
    };
    /// The frames that a slide takes.
    static constexpr int MAX = 8;

    int type_ = 0;
    int wait_ = 0;   ///< Steps until the entry starts to move.
    int frame_ = 0;  ///< From 0, hidden, to `MAX`, shown.
};

/// The main menu as its child screens see it, and the menu process that they run in: the entries slide out while the
/// child slides in, the child runs, and both slide back.
class MenuForm : public SubForm {
public:
    using FuncMenuProcess = std::function<void()>;

    /// One frame on behalf of the child `form`, whose own update is `func`. Pops the child once it has slid out.
    void MenuProcess(SubForm& form, const FuncMenuProcess& func);
    /// Starts sliding the child out, and saves. With `newInit` the badges are recomputed.
    void MenuCloseStart(bool newInit);

    bool IsChildRunning() const { return menuProcess_ == Step::ChildRunning; }
    /// The child's slide: off screen up to 0, in place at `Menu::MAX`.
    int MenuFrame() const { return menuFrame_; }

    /// Recomputes the badges and their counters.
    virtual void SetMenuNew() = 0;
    /// Rebuilds the side list. The entry `type`, unless it is -1, is selected and marked new.
    virtual void SetMainMenuScrollList(int type) = 0;
    /// Rebuilds the home panels and turns to the one of that `MainStage` type, unless it is -1.
    virtual void SetMainStage(int type) = 0;

protected:
    MenuForm() : SubForm(TYPE_MAIN_MENU) {}

    /// Staggers the entries for their next slide.
    virtual void InitMenu() = 0;
    /// One step of the entries' slide out or in. True when all of them have arrived.
    virtual bool CloseMenu() = 0;
    virtual bool OpenMenu() = 0;

private:
    enum class Step { Closing, ChildRunning, Reopening };

    /// Gives the entries a head start on the child.
    static constexpr int REST_FRAME = -4;

    Step menuProcess_ = Step::Closing;
    int menuFrame_ = REST_FRAME;
};

}  // namespace kabbit::form
