#pragma once

#include <cstdint>
#include <optional>

#include "form/parts/BonusFont.h"
#include "form/parts/EquipGrid.h"

namespace kabbit::form {

/// The smithy's announcement of a bonus. It stays on screen once it has played out.
class EnhanceFont : public BonusFont {
public:
    EnhanceFont(int color, std::string_view text) : BonusFont(text), color_(color) {}

    void Draw(Graphics& g, float x, float y, const RectF& clip, int anchor);

private:
    int color_;
};

/// Feeds materials into a piece one after another. Each gives its experience at the moment it lands.
class BlackSmithEffect {
public:
    /// `bonusMul` multiplies the experience. The materials wait for `bonusText`, if there is one.
    BlackSmithEffect(std::shared_ptr<Equip> target, const EquipList& materials, float bonusMul,
                     std::optional<EnhanceFont> bonusText);

    void Update();
    bool IsOpen() const { return open_; }
    bool IsDone() const { return effects_.empty(); }
    /// Goes from 0 to `full` while the window opens.
    int Opening(int full, int edging) const;

    /// The inside of the window.
    void Draw(Graphics& g, float w, float h);

private:
    /// One material. It shares its piece, which the player no longer owns.
    struct Effect {
        std::shared_ptr<Equip> equip_;
        int wait_ = 0;
        int frame_ = 0;
        bool landed_ = false;
        bool isLvup_ = false;
        int exp_ = 0;
    };

    void Land(Effect& effect);
    static void DrawEffect(Graphics& g, const Effect& effect, float w, float h);
    void DrawLevel(Graphics& g, float w, float h) const;

    std::shared_ptr<Equip> target_;
    std::vector<Effect> effects_;
    float bonusMul_;
    std::optional<EnhanceFont> enhanceFont_;
    bool open_ = false;
    int frame_ = 0;
    /// How far the last landing has knocked the target down.
    float pushY_ = 0;
};

}  // namespace kabbit::form
