#pragma once

#include <optional>

#include "game/Chip.h"
#include "game/UnitBase.h"
#include "library/util/FunctionRef.h"

namespace kabbit::game {

/// What units and buildings share: standing on a cell, sliding when pushed and jumping in when summoned.
class FighterBase : public UnitBase {
public:
    /// A slide between two standing points.
    struct PushInfo {
        static constexpr int BACK_MAX_FRAME = 10;

        float X() const;
        float Y() const;
        /// Advances a frame; false once the slide is over.
        bool Update() { return ++frame_ <= BACK_MAX_FRAME; }

        int dir_;
        float sx_, sy_, ex_, ey_;
        int edging_;
        int frame_ = 0;
    };

    FighterBase(Field& field, int id, Chip& chip, bool jump, int jumpWait);

    /// Off the grid these give the last cell it stood on.
    int Ax() const { return lastChip_->Ax; }
    int Ay() const { return lastChip_->Ay; }
    float DrawX() const final { return static_cast<float>(lastChip_->DrawX()); }
    float DrawY() const final { return static_cast<float>(lastChip_->DrawY()); }

    void Update() override;
    virtual void Draw(Graphics& g, float x, float y, float scale) = 0;
    virtual float AddDepth() const { return 0; }
    /// Points it at another cell, or at none. The cells' own `obj_` is the caller's business.
    virtual void MoveTo(Chip* chip);

    /// Null once pushed off the grid. The dead, dismissed and captured keep theirs: blasts and drawing need it.
    Chip* chip_;
    bool showInfo_ = true;  ///< Draw the bars and icons.
    std::optional<PushInfo> pushInfo_;
    bool isDestruct_ = false;  ///< Dismissed by the player; the field removes it on its next tick.
    bool jump_;
    int jumpWait_;
    int jumpWaitMax_;
    int jumpFrame_ = 0;

protected:
    static constexpr float BAR_WIDTH = 20;
    static constexpr float BAR_HEIGHT = 2;

    struct Jump {
        int alpha = 255;
        float h = 0;
    };

    Jump JumpInfo() const;
    /// A quarter of the maximum a second: the rate that every kind of regeneration is measured by.
    float HealPerTick() const;
    /// Applies the gods' healing, which also shrugs off frost and stuns. False when this tick is lost to one of those.
    bool RecoverAndCheckActive();
    /// The status tint, or green while the gods heal.
    int BodyColor() const;
    /// A `color` of 0 is no tint.
    static void DrawTinted(Graphics& g, int color, int alpha, FunctionRef<void()> draw);
    void DrawBubble(Graphics& g, float x, float y) const;
    /// The blue bar of a charge or a production, with the hit points below it.
    void DrawBars(Graphics& g, float x, float y, float progress) const;

private:
    void HealMagic();

    Chip* lastChip_;
};

}  // namespace kabbit::game
