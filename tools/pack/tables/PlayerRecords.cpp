/*
 * Turns the source rows of fighters, chips, magics, abilities and aurens into packed records and
 * refuses rows whose columns do not fit together. A row function makes a fixed series of calls on
 * one RecordWriter, and the order of these calls becomes the order of the record's fields. Rules
 * across columns use the values that the calls return, or a raw cell from `Row().Cell`, which
 * neither writes a field nor marks the column as read.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "pack/tables/Records.h"

namespace kabbit::pack {
namespace {

// The place of a name is the number written for it, NORMAL 0, BLAST 1 and so on, so moving a name
// changes the packed data.
constexpr std::string_view UNIT_TYPES =
    "NORMAL BLAST MAGIC HAMMER SHIELD HEAL AREA NONE REFLECT BULLET PUSH_BACK WIND QUAKE SHOTGUN IAI SUPPORT MAGIC_POW";
// Used only to test membership, so the order is free here. Units of these types may lack an attack
// motion, an attack sound and an attribute value.
constexpr std::string_view PEACEFUL_TYPES = "SHIELD HEAL NONE WIND QUAKE SUPPORT MAGIC_POW";
constexpr std::string_view CHIP_TYPES = "FIELD TREE MINE";
constexpr std::string_view MAGIC_TYPES = "HEAL ENERGY POISON GRAVITY FREEZE SUM_KABBIT SUM_ENEMY SUM_BUILD WIND GOLD";
constexpr std::string_view ABILITY_TYPES =
    "COST_DOWN ATK_UP HP_UP SPD_UP AREA_ATTACK THROUGH_DISABLE THROUGH_ATK ATK_UPGRADE MONEY_ADD_MUL EXPLOSION RANGE "
    "DELAY STAN HEAL_STATE DAMAGE_HALF EXPLOSION_UP MAGIC_CHARGE STAN_PLUS STAN_PLUS_2 HEAL RICE_PRODUCT REPAIR FIXING "
    "ENCHANT_FLAME";
constexpr std::string_view GOD_TYPES =
    "ERASE FULL_CHARGE BUILD_HIGH_SPEED TREASURE_BOX WAVE GOD_ADD ATTACK_UP HEAL STOP COST_NONE UNIT_HIGH_SPEED";

/// What the food store holds before any upgrade.
constexpr int FIRST_FOOD_CAPACITY = 10;

// Compares whole words, so HEAL does not match HEAL_STATE.
bool IsAnyOf(const std::string& word, std::string_view names) {
    return std::ranges::count(SplitWords(names), word) > 0;
}

/// For the tables that the game indexes by type, and so needs whole and in order.
void WriteTypeAsId(RecordWriter& r, const std::string& table, std::string_view types) {
    // `Int` writes the field and returns the place of the type in the list. In chipmodel FIELD
    // must be row 0, TREE row 1 and MINE row 2.
    r.Require(r.Int("type", Kinds(types)) == r.Row().id, "the rows must be in the order " + std::string(types));
    // The order check alone would accept a table whose last rows are absent.
    r.Table(table).Require(r.Table(table).rows.size() == SplitWords(types).size(), "every type needs its row");
}

int ParseColor(std::string_view word, const Location& where) {
    uint32_t argb = 0;
    const char* end = word.data() + word.size();
    if (!word.starts_with("0x") || std::from_chars(word.data() + 2, end, argb, 16).ptr != end) {
        throw SourceError(where, "expected 0xAARRGGBB, not " + Quoted(word));
    }
    // The field is a signed integer, so an opaque colour becomes negative: 0xFF000000 is written
    // as -16777216.
    return static_cast<int>(argb);
}

void WriteFighterCurves(RecordWriter& r) {
    const std::vector<float> cost = r.Floats("cost");
    const std::vector<int> hp = r.Ints("hp", Between(1));
    const std::vector<int> wait = r.Ints("attackWait", Between(1));
    // Must come before the comparisons below, which index both places of each list.
    r.Require(cost.size() == 2 && hp.size() == 2 && wait.size() == 2, "cost, hp and attackWait take two values each");
    r.Require(cost[0] <= cost[1] && hp[0] <= hp[1], "cost and hp must not fall with the level");
    r.Require(wait[0] >= wait[1], "attackWait must not rise with the level");
    // The bound itself is excluded: a starting unit may cost 9.5 but not 10.
    r.Require(r.Row().Cell("firstFind") != "1" || cost[0] < FIRST_FOOD_CAPACITY, "a starting unit must be affordable");
}

// Works out four motion fields from the one cell `figure`, which is itself not written. Without an
// attack motion the waiting motion takes its place, and without a second attack motion the first
// one does.
void WriteFighterMotions(RecordWriter& r) {
    const IdList body = MotionIds("body");
    const std::string figure = r.Take("figure");
    const int wait = FindId(body, figure + "_WAIT", r.Row().where);
    const int attack = FirstMotion(body, {figure + "_ATTACK"}).value_or(wait);
    r.Put("motionWait", wait);
    r.Put("motionAttackWait", wait);
    r.Put("motionAttack", attack);
    r.Put("motionAttackLv2", FirstMotion(body, {figure + "_ATTACK_2"}).value_or(attack));
    // Equal ids mean that the fallback was used, which is allowed only for peaceful types.
    r.Require(attack != wait || IsAnyOf(r.Row().Cell("type"), PEACEFUL_TYPES), figure + " has no attack motion");
}

}  // namespace

// The order of the names is their priority: the whole list is searched for one name before the
// next is tried.
std::optional<int> FirstMotion(IdList list, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        const auto found = std::ranges::find(list, name, &NamedId::name);
        if (found != list.end()) return found->id;
    }
    return {};
}

void WriteFighter(RecordWriter& r) {
    const Domain effects = Ids(MotionIds("effect"));
    const Domain sounds = Ids(EffectSoundIds());
    const std::string type = r.Row().Cell("type");
    const bool attacks = !IsAnyOf(type, PEACEFUL_TYPES);

    r.Text("name");
    r.Text("explain");
    r.Int("figureType", Kinds(FIGURE_TYPES));
    r.Int("type", Kinds(UNIT_TYPES));
    for (const char* flag : {"firstFind", "selfDestruct", "isResist", "rangePenetration"}) r.Flag(flag);
    r.Int("chipType", Kinds(CHIP_TYPES), -1);
    r.Ints("ability", Kinds(ABILITY_TYPES));
    // Counting starts at -1, so NONE is -1, BLOW 0 and SLASH 1. There is no fallback, so NONE has
    // to be spelled out.
    r.Int("attributeType", Kinds("NONE " + std::string(ATTRIBUTES), -1));
    // `Float` stands left of `||` so that it runs for peaceful units too. The other way round they
    // would skip the field, and their records would no longer match the header.
    r.Require(r.Float("attributeValue") > 0 || !attacks, "an attacker must be able to break obstacles");
    r.Float("attack");
    r.Int("range", Between(0, 11));
    WriteFighterCurves(r);
    WriteFighterMotions(r);

    r.Ints("hitEffect", effects);
    r.Require(!r.Ints("attackSe", sounds).empty() || !attacks, "an attacker needs attackSe");
    const int shot = r.Int("rangeMotion", effects, -1);
    const int shotSound = r.Int("rangeSe", sounds, -1);
    // An empty cell gives -1, so this demands both cells for BULLET and leaves them optional for
    // other types.
    r.Require(type != "BULLET" || (shot >= 0 && shotSound >= 0), "a shooter needs rangeMotion and rangeSe");
}

void CheckFighters(const TableSource& table) {
    table.Require(table.Count("firstFind", "1") > 0, "the player needs a unit to start with");
}

void WriteChip(RecordWriter& r) {
    r.Text("name");
    r.Text("explain");
    WriteTypeAsId(r, "chipmodel", CHIP_TYPES);
    // The upper bound keeps every chip within the first food store.
    r.Int("cost", Between(1, FIRST_FOOD_CAPACITY));
    r.Int("hp", Between(1));
    r.Int("motion", Ids(MotionIds("chip")));
}

void WriteMagic(RecordWriter& r) {
    r.Text("name");
    r.Text("explain");
    WriteTypeAsId(r, "magicdata", MAGIC_TYPES);
    r.Icon("com", "MAGIC_ICON", r.Row().key);
    r.Int("seId", Ids(EffectSoundIds()));
    r.Int("motionId", Ids(MotionIds("effect")), -1);
    r.Int("color", ParseColor);
    r.Int("effectLength", Between(0, 4));
    r.Int("effectSec", Between(0));
    r.Int("moveMul", Between(1));
}

void WriteAbility(RecordWriter& r) {
    r.Text("name");
    WriteTypeAsId(r, "ability", ABILITY_TYPES);
    r.Icon("com", "ABILITY_ICON", r.Row().key);
    r.Int("cost", Between(0));
    r.Float("value");
}

void WriteAuren(RecordWriter& r) {
    const std::string type = r.Row().Cell("type");
    r.Text("name");
    r.Text("explain");
    WriteTypeAsId(r, "auren", GOD_TYPES);
    r.Put("imgId", r.Art().ImageId("auren", r.Row().key, r.Row().where));
    r.Icon("auren", "ICON", r.Row().key);
    // The listed types need at least 1, the others may have 0. STOP, for example, needs `sec` but
    // may leave `value` at 0.
    r.Int("sec", Between(IsAnyOf(type, "BUILD_HIGH_SPEED ATTACK_UP HEAL STOP COST_NONE UNIT_HIGH_SPEED") ? 1 : 0));
    r.Int("value", Between(IsAnyOf(type, "BUILD_HIGH_SPEED TREASURE_BOX WAVE ATTACK_UP") ? 1 : 0));
}

}  // namespace kabbit::pack
