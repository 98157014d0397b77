#pragma once

#include <array>
#include <optional>

#include "game/EffectBase.h"
#include "game/effect/Bounce.h"

namespace kabbit::game::effect {

/// One piece of a drop: it may bounce first, then flies to its counter and is credited on arrival.
class Money final : public EffectBase {
public:
    /// The kind of a magic-power piece. The other kinds are those of Point.
    static constexpr int TYPE_MAGIC_POW = 6;

    /// Where a drop comes from.
    struct Source {
        Source(const UnitBase& unit);
        Source(const Gus& gus);

        float x;
        float y;
        bool isPlayer;
    };

    /// Where a magic-power piece goes, and the control point of its curve.
    struct MagicInfo {
        int slot;
        int magicId;
        std::array<float, 2> bend;
    };

    /// Drops what a killed enemy was worth.
    static void Add(Field& field, Enemy& e);
    /// Splits an amount into pieces and drops them.
    static void Add(Field& field, Source source, int type, float value, bool bound);
    /// Adds a credited amount of a resource to the day's score. Fractions are saved up, even across battles.
    static void GetNetValue(PlayerData& player, int type, float add);

    Money(Field& field, float value, Source source, int count, int type, bool bound, std::optional<MagicInfo> magic);

    bool Update() override;
    void Draw(Graphics& g) override;

    float value_;
    int type_;

private:
    enum class Step { Bouncing, Flying };

    static void AddMagicPower(Field& field, Source source, float value, bool bound);
    void Credit();
    std::array<float, 2> Target() const;

    Field& field_;
    Step step_ = Step::Bouncing;
    Bounce bounce_;
    int wait_;
    std::optional<MagicInfo> magicInfo_;
};

}  // namespace kabbit::game::effect
