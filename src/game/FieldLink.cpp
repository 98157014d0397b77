// Link bonuses: units that touch each other, even at a corner, strengthen each other, and so do buildings.

#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "game/Field.h"
#include "game/FighterBase.h"

namespace kabbit::game {
namespace {

// At shop level 0 a group of three units has 1 * 2 = 2 links and gains 10; three buildings gain
// 20. A group of one gets exactly NO_BONUS.
int LinkRatio(bool buildings, int groupSize) {
    constexpr int PER_MILLE_PER_LINK = 5;
    const int level = ShopData::Level(buildings ? ShopData::ID_CHIP_LINK_UP : ShopData::ID_UNIT_LINK_UP);
    const int links = (level + 1) * (groupSize - 1) * (buildings ? 2 : 1);
    return Chip::NO_BONUS + PER_MILLE_PER_LINK * links;
}

}  // namespace

void ChipLink::SetDepth() {
    for (ChipLink& child : list_) {
        child.depth_ = depth_ + 1;
        child.SetDepth();
    }
}

void Field::UpdateFieldLink(Chip* start) {
    // Search takes -1 as not yet visited, so all cells must be reset before the first group is
    // gathered.
    ForEachChip([](Chip& chip) { chip.linkId_ = -1; });

    // Cells outside every group keep their old ratio, so a building can inherit the bonus of a fallen unit.
    std::vector<Chip*> group;
    int groupCount = 0;
    ForEachChip([&](Chip& chip) {
        if (!chip.obj_ || chip.linkId_ != -1) return;
        const bool buildings = chip.Building() != nullptr;
        if (!(buildings ? ShopData::OpenChipLink() : ShopData::OpenUnitLink())) return;

        group.clear();
        Search(group, buildings, groupCount++, chip);
        const int ratio = LinkRatio(buildings, static_cast<int>(group.size()));
        for (Chip* member : group) {
            member->bonusEffectValue_ = ratio;
            // Taken before bonusRatio_ is overwritten, as it is the change against the old ratio:
            // a unit pair at shop level 0 that becomes three shows 10 - 5 = 5.
            member->bonusEffectSub_ = ratio - member->bonusRatio_;
            member->bonusRatio_ = ratio;
        }
    });

    // Runs on each call, so a recount without a start also drops the link tree still being shown.
    chipLinks_.reset();
    if (!start || start->linkId_ == -1) return;
    linkFrame_ = 0;
    ForEachChip([](Chip& chip) { chip.workFlag_ = false; });
    SearchLink(chipLinks_.emplace(*start));
    chipLinks_->SetDepth();
}

void Field::Search(std::vector<Chip*>& group, bool buildings, int linkId, Chip& chip) {
    if (!chip.obj_ || chip.linkId_ != -1 || (chip.Building() != nullptr) != buildings) return;
    // Marked before the recursion, which stops neighbours from calling each other forever.
    chip.linkId_ = linkId;
    group.push_back(&chip);
    for (const auto& [dx, dy] : Lib::DIR_8_LIST) {
        if (Chip* next = GetAryChip(chip.Ax + dx, chip.Ay + dy)) Search(group, buildings, linkId, *next);
    }
}

// Claims all free neighbours before going down into any of them, so a cell hangs below the first
// one to reach it and appears once in the tree.
void Field::SearchLink(ChipLink& link) {
    Chip& chip = *link.chip_;
    chip.workFlag_ = true;
    for (const auto& [dx, dy] : Lib::DIR_8_LIST) {
        Chip* next = GetAryChip(chip.Ax + dx, chip.Ay + dy);
        if (!next || next->workFlag_ || next->linkId_ != chip.linkId_) continue;
        next->workFlag_ = true;
        link.list_.emplace_back(*next);
    }
    for (ChipLink& child : link.list_) SearchLink(child);
}

}  // namespace kabbit::game
