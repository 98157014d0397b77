#pragma once

#include <optional>

#include "data/BaseData.h"

namespace kabbit::data {

/// A kind of obstacle on the field. Also names the kinds of gas and wave, whatever emits them.
class TerrainModel : public BaseData {
public:
    static constexpr int GUS_NONE = 0;
    static constexpr int GUS_BLIZZARD = 1;
    static constexpr int GUS_POISON = 2;
    static constexpr int GUS_DARK = 3;
    static constexpr int GUS_SMOKE = 4;

    static constexpr int WAVE_NONE = 0;
    static constexpr int WAVE_NORMAL = 1;
    static constexpr int WAVE_SAND = 2;
    static constexpr int WAVE_ARROW = 3;
    static constexpr int WAVE_LAVA = 4;

    static constexpr int GET_FOOD = 0;
    static constexpr int GET_WOOD = 1;
    static constexpr int GET_STONE = 2;
    static constexpr int GET_MONEY = 3;
    static constexpr int GET_MAGIC = 4;

    /// The speed factor of each kind of wave.
    static constexpr std::array<float, 5> WaveSpeed = {1.0f, 1.5f, 1.75f, 2.0f, 1.5f};

    /// What removing the object gives.
    struct Yield {
        /// The kind under which the field drops magic power; the other kinds keep their GET_ numbers.
        static constexpr int KIND_MAGIC = 6;

        int kind;
        float amount;
    };

    /// Null for a kind that has no motion.
    static Motion* GetGusMotion(int type);
    static Motion* GetWaveMotion(int type);

    std::vector<Column> Columns() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    /// One of `get_` at random: half the amount at difficulty 0, all of it at the highest.
    std::optional<Yield> GetValue() const;

    void Draw(Graphics& g, float x, float y, float s) const;

    std::string name_;
    int figureType_ = 0;
    int motionId_ = 0;
    float scale_ = 1;
    int hp_ = 0;
    IntRows get_;  ///< Rows of yield kind and amount.
    int summonSec_ = 0;
    std::vector<int> summonEnemy_;
    int gusType_ = GUS_NONE;
    int gusSec_ = 0;
    int waveType_ = WAVE_NONE;
    int waveSec_ = 0;
    std::vector<int> atttibute_;  ///< Effectiveness grade per attack attribute.

    int workId_ = 0;  ///< Scratch for the menus.
    bool openCollection_ = false;
    bool getCollection_ = false;
    bool collectionNew_ = true;
    bool pictureNew_ = true;
    bool pictureOpen_ = false;
};

}  // namespace kabbit::data
