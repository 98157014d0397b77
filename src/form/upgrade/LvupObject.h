#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Fwd.h"

/// The levels that wood and stone buy between two days. Always written qualified, as in `upgrade::LvupObject`.
namespace kabbit::form::upgrade {

/// One cell of the stage-clear screen: a unit, a building or a resource's capacity. Its levels last for the stage part.
class LvupObject {
public:
    /// The updates that a level-up popup lasts.
    static constexpr int LVUP_MAX = 20;

    /// The int is a `Point::Type`.
    using Target = std::variant<FighterModel*, ChipModel*, int>;

    struct Price {
        int type;  ///< A `Point::Type`.
        float amount;
    };

    explicit LvupObject(Target obj) : obj_(obj) {}

    int Lv() const;
    bool IsLvMax() const { return false; }
    Price Cost() const;
    std::string Name() const;
    std::string Explain() const;

    /// Whether the day's leftovers pay for the next level.
    bool CheckLvUP() const;
    /// Raises the level and starts a popup. Paying is up to the caller.
    void LvUP();
    void Update();

    /// The grid's cell, with its corner at the origin.
    void DrawCell(Graphics& g, float w, float h, bool marked) const;
    static void DrawBlankCell(Graphics& g, float w, float h, bool marked);
    /// A compact form without the price, darkened when `ng`.
    void Draw(Graphics& g, float x, float y, float w, float h, bool ng) const;
    /// What the next level changes, on one line around `y` of a box `w` wide.
    void DrawGain(Graphics& g, float w, float y) const;

    Target obj_;
    std::vector<int> lvupFrame_;  ///< The age of each popup.

private:
    void AddLv();
    /// Draws a unit or a building standing at (x, y). False for a resource.
    bool DrawFigure(Graphics& g, float x, float y) const;
    void DrawLevelBar(Graphics& g, float x, float y, float w) const;
};

}  // namespace kabbit::form::upgrade
