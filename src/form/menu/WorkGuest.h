#pragma once

#include <vector>

#include "Fwd.h"

namespace kabbit::form {

/// The customers who stroll past the taiyaki stall in small groups.
class WorkGuest {
public:
    /// The street, from the top left corner of the stall's picture.
    static constexpr int BOX_X = 8;
    static constexpr int BOX_Y = 31;
    static constexpr int BOX_W = 132;
    static constexpr int BOX_H = 27;

    /// Fades in at one end of the street and out at the other.
    class Obj {
    public:
        Obj();

        /// False once it has faded out.
        bool Update();
        void Draw(Graphics& g, float x, float y) const;

    private:
        int wait_;
        float x_ = 0;
        float y_ = 0;
        float vx_ = 0;
        int alpha_ = 2;
        int alphaMax_ = 0;
    };

    void Update();
    void Draw(Graphics& g, float x, float y) const;

    std::vector<Obj> list_;

private:
    int wait_ = 0;  ///< Updates until the next group.
};

}  // namespace kabbit::form
