#pragma once

/// The game's namespaces, and the classes that are passed around between them.
///
/// Namespaces mirror the folders and say where a name lives. Class names are unique across all of them, so code inside
/// `kabbit` uses them unqualified.
namespace kabbit {

// clang-format off
namespace library {
namespace form { class FormBase; class FormManagerBase; }
namespace graph {}
namespace graphics {}
namespace io { class InputStream; class OutputStream; class ZipData; }
namespace notification {}
namespace surface { class SurfaceBase; class TouchComponent; class TouchEvent; }
namespace type { struct Rect; struct RectF; }
namespace ui { class Font; class Graphics; class Image; class Motion; class ResourceManager; struct Sprite; }
namespace util {}
namespace util3d {}
}

namespace ext {
namespace game { class LvupObject; }  // NOLINT(bugprone-forward-declaration-namespace): form::upgrade has one too
namespace ui { class ScrollList; class TLText; class UIButton; }
namespace util {}
}

namespace cfg {}
namespace surface { class GameView; }
namespace save { class Property; }
namespace main { class AppData; }

namespace data {
class Ability; class Auren; class BaseData; class ChipModel; class EnemyModel; class EquipData; class FighterModel;
class Gacha; class ItemData; class MagicData; class ShopData; class StageData; class TerrainModel; class UnitBaseData;
}

namespace game {
class Build; class Chip; class EffectBase; class EnemyControl; class Equip; class Field; class Fighter;
class FighterBase; class Get; class Gus; class Mail; class PlayerData; class UnitBase; class UnitObj; class UserData;
namespace enemy { class Enemy; }
}

namespace form { class BootForm; class FormManager; class GameForm; class MyFormBase; class SubForm; }
namespace ad {}
// clang-format on

using namespace library::form;
using namespace library::graph;
using namespace library::graphics;
using namespace library::io;
using namespace library::notification;
using namespace library::surface;
using namespace library::type;
using namespace library::ui;
using namespace library::util;
using namespace library::util3d;
using namespace ext::game;
using namespace ext::ui;
using namespace ext::util;
using namespace cfg;
using namespace surface;
using namespace save;
using namespace main;
using namespace data;
using namespace game;
using namespace game::enemy;
using namespace form;
using namespace ad;

}  // namespace kabbit
