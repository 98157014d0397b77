#pragma once

#include <functional>

#include "ext/ui/UIButton.h"

namespace kabbit::form {

/// The departure dialog, with the choice of difficulty once that is bought.
///
/// It is no screen of its own: its owner draws it, and drops it once `Update` says that it has ended.
class StartStage {
public:
    /// Prepares the game to be played. The battle starts when it returns true; otherwise the dialog ends.
    using FuncStartStage = std::function<bool()>;

    StartStage(SubForm& form, bool isContinue, FuncStartStage func, int stageId, int stageIndex);
    StartStage(const StartStage&) = delete;
    StartStage& operator=(const StartStage&) = delete;
    /// Takes its buttons off the owner.
    ~StartStage();

    bool Update() const { return end_; }
    void Draw(Graphics& g);

private:
    void Choose(int choice);
    void Depart();
    void DrawChoice(Graphics& g, float w, float h, int choice) const;
    void DrawDifficulty(Graphics& g, const RectF& window);

    SubForm& form_;
    bool isContinue_;
    FuncStartStage func_;
    int stageId_;
    int stageIndex_;
    ButtonPtr button_;
    ButtonPtr lrButton_;
    bool end_ = false;
};

}  // namespace kabbit::form
