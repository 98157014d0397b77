#pragma once

#include <cstdint>
#include <string>

#include "Fwd.h"
#include "ext/game/LvupObject.h"
#include "ext/util/LibStream.h"

namespace kabbit::game {

/// One equipment piece the player owns. Magic pieces charge and are cast in battle; the others add to `RoomEffect`.
class Equip {
public:
    /// A blank piece to load into.
    Equip();
    /// A new piece with the next unique id. `lv` is limited to 1..`GetLvMax()`.
    Equip(int modelId, int lv);

    static int GetLvMax() { return 50; }
    /// The total experience at which level `lv` is left.
    static std::int64_t GetLvExp(int lv);

    EquipData& Model() const;
    /// Null unless the model is magic.
    MagicData* MagicModel() const;

    /// The experience this piece gives when it is fed to `e`.
    int Exp(const Equip& e) const;
    float SortValue() const;
    int SaleValue() const;
    /// The strength of the effect at the current level.
    float ValueF() const;
    std::string Explain() const;

    /// The full charge, in battle ticks.
    int MagicMaxTime() const;
    float MagicRatio() const;
    bool IsMagicEnable() const { return MagicRatio() >= 1; }
    void Reset() { magicTime_ = 0; }
    void Full();
    /// Charges for one battle tick.
    void MagicUpdate();
    /// Adds a share of the full charge.
    void AddMagicRatio(float v);

    void ReadWrite(RecordStream stream);

    int uniqueId_ = 0;
    int modelId_ = 0;
    LvupObject lvo_;
    bool use_ = false;   ///< In some deck; see `DeckManager::IsSetEquipAll`.
    bool lock_ = false;  ///< Protected from being sold or fed.
    bool new_ = true;
    bool newDelete_ = false;  ///< The new mark has been on screen. Not saved.
    bool select_ = false;     ///< Picked in a list. Not saved.
    float magicTime_ = 0;
};

/// The magic charge that a piece carries into the next battle day.
struct EquipStock {
    EquipStock() = default;
    explicit EquipStock(const Equip& piece) : id_(piece.uniqueId_), time_(piece.magicTime_) {}

    void ReadWrite(RecordStream stream);

    int id_ = 0;
    float time_ = 0;
};

}  // namespace kabbit::game
