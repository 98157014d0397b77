#pragma once

#include <array>
#include <optional>

#include "Fwd.h"

namespace kabbit::form {

/// The training ground's Kabbit: up to three of those in training, picked anew every 10 to 20 seconds.
class TrainingObj {
public:
    /// One of them, waiting and attacking by turns.
    class Obj {
    public:
        explicit Obj(int modelId);

        const FighterModel& Model() const;
        /// False once its training is over.
        bool Update();
        void Draw(Graphics& g, float x, float y) const;

    private:
        const Motion& Body() const;

        int modelId_;
        int frame_ = 0;
        bool attacking_;
    };

    TrainingObj() { SetTraining(); }

    void SetTraining();
    void Update();
    /// `w` and `h` are the size of the panel.
    void Draw(Graphics& g, float w, float h) const;

    std::array<std::optional<Obj>, 3> objs_;

private:
    int frame_ = 0;  ///< Updates until the next pick.
};

}  // namespace kabbit::form
