#pragma once

#include "Fwd.h"

// The parts of the main menu that only show something. Rows and buttons are drawn with their corner at the origin.
namespace kabbit::form {

struct SavedGame;

/// The icons in the bottom right corner.
enum UnderIcon : int { UnderGacha, UnderMail, UnderAchieve, UnderItem, UnderPhoto };

inline constexpr int ROUND_BUTTON_SIZE = 24;

/// The checkerboard, which drifts with `counter`.
void DrawMenuBackground(Graphics& g, int counter);
/// Stamina, money and tickets, `frame` steps into their drop from above.
void DrawStatusBar(Graphics& g, const UserData& user, int frame);
/// An entry of the side list. `saved` matters to Continue, which is greyed without it.
void DrawMenuRow(Graphics& g, int menuId, float w, float h, const SavedGame* saved);
/// An `UnderIcon`, with a badge when `count` is above 0.
void DrawUnderIcon(Graphics& g, int icon, int count);
/// The white disc of a round button over its shadow.
void DrawButtonDisc(Graphics& g, int shadow);
/// The picture of a `Menu` id, centred on (x, y).
void DrawMenuIcon(Graphics& g, int menuId, float x, float y);

}  // namespace kabbit::form
