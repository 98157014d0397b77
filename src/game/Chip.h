#pragma once

#include "Fwd.h"

namespace kabbit::game {

/// One cell of the field: its occupant, the magic lying on it, its link bonus and this tick's auras.
class Chip {
public:
    static constexpr int Width = 26;
    static constexpr int Height = 26;
    /// Link bonuses are per mille.
    static constexpr int NO_BONUS = 1000;

    Chip() = default;
    Chip(Field& field, int ax, int ay, int ofsX, int ofsY) : field_(&field), Ax(ax), Ay(ay), ofsX_(ofsX), ofsY_(ofsY) {}

    /// The top-left corner.
    int X() const { return ofsX_ + Ax * Width; }
    int Y() const { return ofsY_ + Ay * Height; }
    /// The bottom centre, where units stand.
    int DrawX() const { return X() + Width / 2; }
    int DrawY() const { return Y() + Height; }
    int CenterY() const { return Y() + Height / 2; }

    /// The magic lying here, or null.
    MagicData* fieldMagic() const { return fieldEffectId_ < 0 ? nullptr : LookUpMagic(); }
    bool HasMagic(int type) const;
    float SlowRatio() const { return (quake_ > 0 ? 1.0f : 0.0f) + (wind_ > 0 ? 1.0f : 0.0f); }
    /// The occupant if it is alive, else null.
    FighterBase* Living() const;
    /// The occupant if it is a building, else null.
    Build* Building() const;
    /// In cells, rounded down.
    int DistanceTo(const Chip& other) const;

    /// Counts the magic down.
    void Update();
    /// Clears the auras. Every cell does so before any casts its own in FieldUpdate.
    void FieldInit();
    void FieldUpdate();
    /// Tints the cell while a magic lies on it.
    void Draw(Graphics& g, int ofsX, int ofsY) const;

    Field* field_ = nullptr;
    int Ax = 0;
    int Ay = 0;
    int ofsX_ = 0;
    int ofsY_ = 0;

    int fieldEffectId_ = -1;
    int fieldEffectTime_ = 0;
    int fieldEffectMaxTime_ = 0;

    bool workFlag_ = false;  ///< Visited by the running link search.
    int linkId_ = -1;
    int bonusRatio_ = NO_BONUS;
    int bonusEffectSub_ = 0;  ///< How much the last link update changed the bonus.
    int bonusEffectValue_ = 0;

    float quake_ = 0;
    float wind_ = 0;
    bool fix_ = false;  ///< The building here cannot be pushed.
    int attackSlowWind_ = 0;
    int attackSlowQuake_ = 0;
    int supportCount_ = 0;

    FighterBase* obj_ = nullptr;
    int summonEnemy_ = 0;  ///< Ticks until a summoning magic here brings its next enemy.

private:
    MagicData* LookUpMagic() const;
    void CastAuras(const Fighter& unit);
    void BoostBuildings(const Fighter& unit);
    void SummonEnemy();
};

}  // namespace kabbit::game
