#pragma once

/// What the main menu's badges have to announce.
namespace kabbit::form::MenuBadges {

/// Whether there is something unseen behind the side list's entry of that `Menu` id.
bool HasNews(int menuId);
/// Whether an open unit, or an owned piece of equipment, has not been seen in the formation yet.
bool HasNewUnit();
bool HasNewEquip();
/// How many items the player holds, of all kinds together.
int ItemCount();
/// How many achievements are ready to be claimed.
int AchieveCount();

}  // namespace kabbit::form::MenuBadges
