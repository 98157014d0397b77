#pragma once

#include <vector>

#include "Fwd.h"

namespace kabbit::form {

/// The petals that drift across the title, from right to left.
class PetalManager {
public:
    /// Adds `num` petals at x = `w`, at random heights, which set off one after another.
    void Add(int num, int w, int minH, int maxH);
    void Update();
    void Draw(Graphics& g, float ofsX, float ofsY) const;

private:
    struct Petal {
        float x_;
        float y_;
        float scale_;
        float dir_;  ///< Degrees.
        int wait_;   ///< Updates until it appears.
    };

    /// Blows in gusts, each of which blends into the next.
    class Wind {
    public:
        struct Gust {
            float pow;
            int dir;
        };

        Wind();
        Gust Update();

    private:
        int waitMax_;
        int wait_;
        int dir_;
        int nextDir_;
        float pow_;
        float nextPow_;
    };

    std::vector<Petal> list_;
    Wind wind_;
};

}  // namespace kabbit::form
