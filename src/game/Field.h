#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Fwd.h"
#include "game/Chip.h"
#include "game/EffectBase.h"
#include "game/UnitBase.h"
#include "library/graph/Graph.h"
#include "library/type/Rect.h"

namespace kabbit::game {

class MenuItem;

/// A column and a row, not necessarily on the grid.
struct ChipIndex {
    int ax;
    int ay;

    bool operator==(const ChipIndex&) const = default;
};

/// A node of the tree along which a new link spreads on screen.
struct ChipLink {
    explicit ChipLink(Chip& chip) : chip_(&chip) {}

    /// Numbers the nodes below this one.
    void SetDepth();

    int depth_ = 0;
    Chip* chip_;
    std::vector<ChipLink> list_;
};

/// The battle field of one day: the grid, what stands on it and the effects above it.
///
/// The field owns every unit, building and enemy of the day and frees them together when it goes. Nothing else owns
/// one, and none of their destructors may look at another.
class Field {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 180;
    static constexpr int SizeW = 12;
    static constexpr int SizeH = 5;
    /// Lengths for GetAreaChips: a cell with its four neighbours, and with all eight.
    static constexpr int AREA_CROSS = 1;
    static constexpr int AREA_SQUARE = 2;
    /// The edgings of a slide: a blow sends its target off fast, a step or a wave gathers speed.
    static constexpr int EDGING_BLOW = Graph::EASE_OUT;
    static constexpr int EDGING_GENTLE = Graph::EASE_IN;

    /// The boxes of the battle screen, copied from the layout motion at boot.
    struct Layout {
        enum Part { BACK, FIELD, ITEM_BOX };

        static const Sprite& Box(Part part);

        static std::vector<std::vector<Sprite>> Sprites;
    };

    explicit Field(PlayerData& player);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    PlayerData& Player() const { return player_; }
    EnemyControl& Enemies() const;
    /// Advances once per displayed frame, so marks and shakes keep their pace under the speed button.
    int ScreenFrame() const;
    /// True on the frames on which auras show their marks.
    bool IsMarkFrame() const;

    /// Makes a unit, building or enemy that lives until the day ends.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        return Keep<T>(units_, std::forward<Args>(args)...);
    }

    /// Safe at any time; an effect added while effects update first runs on the next tick.
    template <class T, class... Args>
    T& AddEffect(Args&&... args) {
        return Keep<T>(effect_, std::forward<Args>(args)...);
    }

    /// Plays a motion once on a cell's standing point, after 2 x `wait` ticks.
    void AddMark(Motion& motion, const Chip& chip, int wait = 0);

    static constexpr int AreaW() { return SizeW; }
    static constexpr int AreaH() { return SizeH; }
    static constexpr bool Contains(int ix, int iy) { return ix >= 0 && ix < SizeW && iy >= 0 && iy < SizeH; }

    /// Visits the cells row by row, left to right.
    void ForEachChip(auto visit) {
        for (auto& row : chips_) {
            for (Chip& chip : row) visit(chip);
        }
    }

    /// The cell under a screen point, or null.
    Chip* GetChip(float px, float py);
    /// Not range-checked. Everything left of the grid is column -1; less than a cell above it is still row 0.
    ChipIndex GetChipIndex(float px, float py) const {
        const int dx = static_cast<int>(px) - chipArea_.X;
        return {dx < 0 ? -1 : dx / Chip::Width, (static_cast<int>(py) - chipArea_.Y) / Chip::Height};
    }
    Chip* GetAryChip(int ix, int iy) { return Contains(ix, iy) ? &chips_[iy][ix] : nullptr; }
    /// The cells around one, row by row: a disc for an odd length, a square for an even one.
    std::vector<Chip*> GetAreaChips(int length, int ax, int ay);
    std::vector<Chip*> GetAreaChips(int ax, int ay, int lenW, int lenH);
    /// Where an enemy stands in a cell, as {x, y}.
    std::array<float, 2> GetEnemyPos(int ax, int ay) const;
    /// The living, targetable enemies of a row within half a cell of `x`, leftmost first. Holds until the next call.
    std::span<Enemy* const> GetEnemiesNear(int row, float x);
    /// The furthest right that an enemy can be knocked back.
    float RightLimit() const { return static_cast<float>(chipArea_.X + chipArea_.W - 1); }

    /// Runs the effects from the newest to the oldest and drops the finished ones.
    void UpdateEffects();
    void Update();

    /// Drops a command-row entry at a screen point. True when a unit or building was placed; a magic gives false.
    bool SetChip(const MenuItem& menu, int curX, int curY);
    void MoveMagic(const MagicData& magic, Chip& chip);
    /// Recomputes every link bonus, and starts the link animation at `start` if given.
    void UpdateFieldLink(Chip* start = nullptr);
    /// Slides a cell's occupant one cell along a direction, possibly off the grid. False when it stays.
    bool PushBack(int ix, int iy, int edging, int dir);
    /// Starts a slide for the ordinary enemies of a cell. False when none moves.
    bool PushEnemy(int ix, int iy, int edging, int dir);

    void RegistZSort();
    /// Draws the occupants half transparent and without their bars.
    void AlphaDraw(Graphics& g);
    static float GetAryDepth(int iy) { return static_cast<float>(iy * Height); }
    /// An opaque colour with its channels scaled.
    static int GetColorRatio(int color, float ratio);

    Rect chipArea_;
    std::array<std::array<Chip, SizeW>, SizeH> chips_;
    std::vector<std::unique_ptr<EffectBase>> effect_;
    std::vector<Chip*> chipAll_;  ///< The cells with a living occupant at the end of the last tick.
    int linkFrame_ = 0;
    std::optional<ChipLink> chipLinks_;

private:
    template <class T, class Base, class... Args>
    static T& Keep(std::vector<std::unique_ptr<Base>>& owner, Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *made;
        owner.push_back(std::move(made));
        return result;
    }

    void UpdateOccupant(Chip& chip);
    void RemoveOccupant(Chip& chip);
    void AddSparkles();

    void Occupy(Chip& chip, FighterBase& occupant);
    void Summon(const MagicData& magic, Chip& chip, int distance);
    void ApplyMagic(const MagicData& magic, Chip& chip, int distance);
    void BlowAway(const Chip& chip);

    void Search(std::vector<Chip*>& group, bool buildings, int linkId, Chip& chip);
    void SearchLink(ChipLink& link);

    PlayerData& player_;
    std::vector<std::unique_ptr<UnitBase>> units_;
    int fieldEffectWait_ = 0;  ///< Ticks until the magic cells sparkle again.
    std::vector<Chip*> sparkleChips_;
    std::vector<Enemy*> nearEnemies_;
};

}  // namespace kabbit::game
