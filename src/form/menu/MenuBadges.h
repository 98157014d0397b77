#pragma once

/// What the main menu's badges have to announce.
namespace kabbit::form::MenuBadges {

/// Whether there is something unseen behind the side list's entry of that `Menu` id.
bool HasNews(int menuId);
/// How many items the player holds, of all kinds together.
int ItemCount();
/// How many achievements are ready to be claimed.
int AchieveCount();

}  // namespace kabbit::form::MenuBadges
