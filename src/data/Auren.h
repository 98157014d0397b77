#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// A god who may answer the heroine's prayer.
class Auren : public BaseData {
public:
    static constexpr int ERASE = 0;
    static constexpr int FULL_CHARGE = 1;
    static constexpr int BUILD_HIGH_SPEED = 2;
    static constexpr int TREASURE_BOX = 3;
    static constexpr int WAVE = 4;
    static constexpr int GOD_ADD = 5;
    static constexpr int ATTACK_UP = 6;
    static constexpr int HEAL = 7;
    static constexpr int STOP = 8;
    static constexpr int COST_NONE = 9;
    static constexpr int UNIT_HIGH_SPEED = 10;

    std::vector<Column> Columns() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Explain() const;

    void Draw(Graphics& g, float x, float y, int anchor, float scale, bool flip) const;
    /// `rotate` turns the picture clockwise about its centre, in degrees.
    void DrawCenter(Graphics& g, float x, float y, float scaleW, float scaleH, float rotate, bool flip,
                    int anchor) const;
    void DrawIcon(Graphics& g, float x, float y, bool isSelect, int anchor, bool showArrow) const;

    std::string name_;
    int imgId_ = 0;
    int iconU_ = 0;
    int iconV_ = 0;
    int type_ = ERASE;
    int sec_ = 0;
    int value_ = 0;
    std::string explain_;  ///< May hold <sec> and <value>.

    int workId_ = 0;  ///< Scratch for the menus.
    bool openCollection_ = false;
    bool getCollection_ = false;
    bool collectionNew_ = true;
};

}  // namespace kabbit::data
