/*
 * Collects the field's objects with their positions, orders them by depth and draws them in that
 * order. A repaint calls Clear, the Adds, Sort and then Draw. The list holds bare pointers, so the
 * objects must live until Draw is done.
 */
#include "main/ZSort.h"

#include <variant>
#include <vector>

#include "ext/util/LibSort.h"
#include "game/FighterBase.h"
#include "game/Gus.h"
#include "game/enemy/Enemy.h"
#include "library/util/Numeric.h"

namespace kabbit::ZSort {
namespace {

struct Obj {
    std::variant<Chip*, Enemy*, Gus*> obj_;
    int x_;
    int y_;
    float depth_;
};

std::vector<Obj> list_;
std::vector<std::int64_t> sortValue_;

// For a Chip this overload wins over the generic one below. A chip without `obj_` draws nothing.
void DrawAt(Graphics& g, Chip& chip, float x, float y) {
    if (chip.obj_) chip.obj_->Draw(g, x, y, 1);
}

void DrawAt(Graphics& g, auto& object, float x, float y) {
    object.Draw(g, x, y);
}

}  // namespace

void Clear() {
    list_.clear();
}

void Add(float x, float y, float depth, Chip& chip) {
    list_.push_back({&chip, ToInt(x), ToInt(y), depth});
}

void Add(float x, float y, float depth, Enemy& enemy) {
    list_.push_back({&enemy, ToInt(x), ToInt(y), depth});
}

void Add(float x, float y, float depth, Gus& gus) {
    list_.push_back({&gus, ToInt(x), ToInt(y), depth});
}

void Sort() {
    sortValue_.clear();
    // At the depth of chests and missiles a float has no room left for the position, so their ties fall as they may.
    for (const Obj& obj : list_) {
        // The index breaks ties: at depth 2.5 the entries with index 2 and 3 get 2502 and 2503.
        sortValue_.push_back(ToLong(obj.depth_ * 1000 + static_cast<float>(sortValue_.size())));
    }
    // Passing `list_` along moves each entry with its key.
    Lib::QuickSort(sortValue_, static_cast<int>(list_.size()), list_);
}

void Draw(Graphics& g) {
    for (const Obj& obj : list_) {
        std::visit([&](auto* object) { DrawAt(g, *object, obj.x_, obj.y_); }, obj.obj_);
    }
}

}  // namespace kabbit::ZSort
