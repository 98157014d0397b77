#pragma once

#include <array>
#include <vector>

#include "game/Get.h"
#include "library/ui/Graphics.h"

namespace kabbit::form {

/// One drawing of fortunes. By the time it exists it has been paid for, handed out and saved; the screen only shows it.
class Fortune {
public:
    /// A multiplier of the drawing's money prizes.
    struct Bonus {
        float rate;
        /// For `Lib::RandomChoiceF`, so not an exact probability.
        float acceptance;
        int color;
    };
    static constexpr int NO_BONUS = 0;
    static constexpr std::array<Bonus, 5> BonusRate{{
        {1, 0.75f, Graphics::GetColorOfRGB(255, 255, 255)},
        {1.25f, 0.25f, Graphics::GetColorOfRGB(255, 255, 35)},
        {1.5f, 0.1f, Graphics::GetColorOfRGB(35, 35, 255)},
        {2, 0.075f, Graphics::GetColorOfRGB(35, 255, 35)},
        {3, 0.025f, Graphics::GetColorOfRGB(255, 35, 35)},
    }};
    static constexpr int COUNT_MAX = 10;

    /// How many fortunes the multi-draw offers: what the player can pay for, and at least one.
    static int MaxGachaCount();
    /// The items that pay for a drawing, as far as the player owns them.
    static std::vector<ItemData*> OwnedTickets();

    /// The player must be able to pay.
    static Fortune Buy(int count);
    static Fortune Redeem(ItemData& ticket);

    /// The row of `BonusRate`.
    int gachaBonusRate_ = NO_BONUS;
    /// In the order in which they are shown.
    std::vector<Get> prizes_;

private:
    Fortune(int bonus, int count, bool rare);

    void SetGetGachaList(int count, bool rare);
};

}  // namespace kabbit::form
