/*
 * Checks the source rows of monsters, terrain and stages and writes them as records. WriteEnemy
 * hands its row on to helpers for grades, motions, attacks, offspring and missiles, and WriteStage
 * does the same for its curves and its spawn table. Cells pass through Domains that turn words
 * into numbers or row ids; Spawnable and GasType supply Domains with a rule of their own. Many
 * checks read the raw cells of this or another row, because a Domain sees one word at a time.
 */
#include <algorithm>

#include "pack/tables/Records.h"

namespace kabbit::pack {
namespace {

// A word's place in the list is its number, so the order matters; a blank atkType becomes 0, the
// first word.
constexpr std::string_view ATTACK_TYPES =
    "NORMAL RANGE FIRE BREEDING AREA NONE BEAM CAPTURE SUPPORT CANNON MISSILE LIGHT RUSH GUS WAVE LINE";
constexpr std::string_view MISSILE_TYPES = "EXPLOSION BEAM BREEDING HEAL IMPACT WAVE GUS SUPPORT";
constexpr std::string_view WAVE_TYPES = "NONE NORMAL SAND ARROW LAVA";

/// Keeps a boss's drop below 5000 coins with every bonus bought.
constexpr float MAX_MONEY = 5;
/// The highest difficulty takes 21 ticks off every gap between groups.
constexpr int MIN_GROUP_GAP = 60;

// DARK stays in the list so that SMOKE keeps number 4, but a row can't use it.
int GasType(std::string_view word, const Location& where) {
    if (word == "DARK") throw SourceError(where, "dark gas has no picture");
    return Kinds("NONE BLIZZARD POISON DARK SMOKE")(word, where);
}

/// Monsters that may be spawned, summoned or split off: neither bosses nor missiles.
Domain Spawnable(const RecordWriter& r) {
    // The Domain holds a reference to the table, which must outlive it. It returns the row's id,
    // which callers use as an index into the table's rows.
    return [&enemies = r.Table("enemymodel")](std::string_view word, const Location& where) {
        const SourceRow& enemy = enemies.Find(word, where);
        if (enemy.Cell("isBoss") == "1" || enemy.Cell("type") == "MISSILE") {
            throw SourceError(where, Quoted(word) + " is no ordinary monster");
        }
        return enemy.id;
    };
}

/// "FIRE++ STAB-" gives a grade for each attribute; those not named are neutral.
void WriteGrades(RecordWriter& r) {
    // The place of "=" in the list of grades below; the two must change together.
    constexpr int NEUTRAL = 2;
    std::vector<int> grades(SplitWords(ATTRIBUTES).size(), NEUTRAL);
    for (const std::string& word : SplitWords(r.Take("grades"))) {
        // Without a sign find_first_of returns npos, on which substr would throw; the word's
        // length gives an empty grade instead. "FIRE++" splits at 4 into "FIRE" and "++", grade 0,
        // and "STAB-" gets grade 3.
        const size_t mark = std::min(word.find_first_of("+-"), word.size());
        const int attribute = Kinds(ATTRIBUTES)(word.substr(0, mark), r.Row().where);
        grades[attribute] = Kinds("++ + = - --")(word.substr(mark), r.Row().where);
    }
    r.Put("atttibute", grades);
}

/// A figure that lacks a motion uses its nearest one, so no id is ever left at -1.
void WriteEnemyMotions(RecordWriter& r) {
    const std::string figure = r.Take("figure");
    // A star marks where the action goes: "a*b" gives "aWALKb" for WALK, while "a" gives "a_WALK".
    const auto name = [&](const std::string& action) {
        const size_t star = figure.find('*');
        return star == std::string::npos ? figure + '_' + action : std::string(figure).replace(star, 1, action);
    };
    // A figure whose attack is in both folders counts as an enemy.
    const bool isMascot = FirstMotion(MotionIds("mascot"), {name("ATTACK")}).has_value() &&
                          !FirstMotion(MotionIds("enemy"), {name("ATTACK")});
    const std::string folder = isMascot ? "mascot" : "enemy";
    const IdList motions = MotionIds(folder);

    const std::optional<int> stand = FirstMotion(motions, {name("WAIT"), name("WALK")});
    // A missile may lack both motions; its waiting id then falls back to 0.
    r.Require(stand || r.Row().Cell("type") == "MISSILE", "unknown figure " + Quoted(figure));
    const int wait = stand.value_or(0);
    r.Put("resFolder", isMascot ? 1 : 0);
    r.Put("motionWait", wait);
    r.Put("motionWalk", FirstMotion(motions, {name("WALK")}).value_or(wait));
    r.Put("motionEntry", FirstMotion(motions, {name("ENTRY")}).value_or(wait));
    const int attack = r.Int("motionAttack", Ids(motions), FirstMotion(motions, {name("ATTACK")}).value_or(wait));
    // An attack equal to the waiting motion counts as missing. That passes for a missile without a
    // standing motion and for atkType NONE; a blank atkType doesn't count as NONE.
    r.Require(attack != wait || !stand || r.Row().Cell("atkType") == "NONE", figure + " has no attack motion");

    std::vector<int> drawInfo;
    if (const std::string variant = r.Take("variant"); !variant.empty()) {
        const auto shift = r.Art().Variant(folder, name("ATTACK"), variant, r.Row().where);
        drawInfo.assign(shift.begin(), shift.end());
    }
    r.Put("drawInfo", drawInfo);
}

void WriteOffspring(RecordWriter& r) {
    const TableSource& enemies = r.Table("enemymodel");
    const std::string attack = r.Row().Cell("atkType");
    const bool divides = r.Flag("divide");

    const std::vector<int> children = r.Ints("breedingId", Spawnable(r));
    const bool breeds = divides || attack == "BREEDING" || attack == "RUSH" || attack == "LINE";
    r.Require(!breeds || !children.empty(), "breedingId must say what it brings");
    for (const int child : children) {
        // Keeps splitting to one generation. It also stops a monster from splitting into itself,
        // since its own divide cell is "1".
        r.Require(!divides || enemies.rows[child].Cell("divide") != "1", "what splits off must not split again");
    }

    const std::vector<int> missiles = r.Ints("missileEnemyId", Keys(enemies));
    r.Require(attack != "MISSILE" || !missiles.empty(), "missileEnemyId must say what it places");
    for (const int missile : missiles) {
        // Keys takes any row of the table, so the type is tested here.
        r.Require(enemies.rows[missile].Cell("type") == "MISSILE", enemies.rows[missile].key + " is no missile");
    }
}

void WriteEnemyAttack(RecordWriter& r) {
    const Domain effects = Ids(MotionIds("effect"));
    const Domain sounds = Ids(EffectSoundIds());
    const std::string attack = r.Row().Cell("atkType");

    // A blank cell is written as 0, NORMAL, but the checks below compare the cell's own text.
    r.Int("atkType", Kinds(ATTACK_TYPES), 0);
    r.Int("range", Between(0, 11));
    r.Require(r.Float("attackWait") > 0, "attackWait must be above 0");
    r.Int("stateAttack", Kinds("NONE FREEZE POISON DARK"), 0);
    for (const char* flag : {"selfDestruct", "bound", "push", "stan", "rangeExplosion"}) r.Flag(flag);
    r.Int("atkEffect", effects, -1);
    r.Int("hitEffect", effects, -1);
    r.Int("seId", sounds);

    r.Int("rangeType", Kinds("FALL BOUND BULLET BULLET_THROUGH PARABOLA"), 0);
    r.Require(r.Int("rangeMotion", effects, -1) >= 0 || attack != "FIRE", "a shooter needs rangeMotion");
    r.Int("rangeSeId", sounds);

    // 0 is both the default and NONE, so a gas attack can neither leave the cell blank nor write
    // NONE. Wave attacks work the same way.
    r.Require(r.Int("gusType", GasType, 0) != 0 || attack != "GUS", "a gas attack needs gusType");
    r.Int("gusFire", Kinds("RANDOM THIS"), 0);
    r.Require(r.Int("waveType", Kinds(WAVE_TYPES), 0) != 0 || attack != "WAVE", "a wave attack needs waveType");
}

void WriteMissile(RecordWriter& r) {
    // Rows of other types go through the same calls. The demands on offspring, wave and gas follow
    // missileType, whatever the row's type.
    const bool isMissile = r.Row().Cell("type") == "MISSILE";
    const std::string kind = r.Row().Cell("missileType");
    r.Int("missileType", Kinds(MISSILE_TYPES), 0);
    r.Require(r.Int("missileMotion", Ids(MotionIds("effect")), -1) >= 0 || !isMissile, "missileMotion is missing");
    r.Int("missileSe", Ids(EffectSoundIds()));
    r.Require(r.Int("missileActiveTime", Between(1), 0) > 0 || !isMissile, "missileActiveTime is missing");
    r.Require(!r.Ints("missileBreedingId", Spawnable(r)).empty() || kind != "BREEDING", "missileBreedingId is missing");
    r.Require(r.Int("missileWave", Kinds(WAVE_TYPES), 0) != 0 || kind != "WAVE", "missileWave is missing");
    r.Require(r.Int("missileGus", GasType, 0) != 0 || kind != "GUS", "missileGus is missing");
}

void WriteSpawnTable(RecordWriter& r) {
    // Names the columns in the order of the Domains given to Rows; the two must match.
    enum Place { DAY, FROM, TO, CHANCE, MONSTER };
    const auto spawns = r.Rows("table", {Between(0), Between(0, 100), Between(0, 100), Between(1, 100), Spawnable(r)});
    for (int hour = 0; hour <= 100; ++hour) {
        // Both ends count, so day-0 rows of 0 to 50 and 51 to 100 leave no gap, while 0 to 50 and
        // 52 to 100 fail at hour 51.
        const auto covers = [&](const std::vector<int>& s) { return s[DAY] == 0 && s[FROM] <= hour && hour <= s[TO]; };
        r.Require(std::ranges::any_of(spawns, covers), "no day-0 row covers hour " + std::to_string(hour));
    }
    for (const std::vector<int>& spawn : spawns) {
        // Only a blank type passes for a walker here, and stage row 0 is the tutorial.
        const bool walks = r.Table("enemymodel").rows[spawn[MONSTER]].Cell("type").empty();
        r.Require(walks || r.Row().id > 0, "the tutorial needs monsters that walk");
    }
}

void WriteStageCurves(RecordWriter& r) {
    const std::vector<int> days = r.Ints("days", Between(1));
    r.Require(!days.empty() && std::ranges::max(days) >= 2, "the longest part must last at least two days");
    r.Put("stamina", std::vector<int>(days.size()));

    // The inner call runs first, so lvMin is written before lvMax and is its lower limit. numMin
    // and numMax work the same way.
    r.Int("lvMax", Between(r.Int("lvMin", Between(1))));
    const int dawnGap = r.Int("appearMin", Between(MIN_GROUP_GAP));
    const int duskGap = r.Int("appearMax", Between(MIN_GROUP_GAP));
    // May be negative, as long as the shorter gap plus this value stays at 60 or more: gaps of 90
    // and 75 allow it down to 60 - 75 = -15.
    r.Int("appearLast", Between(MIN_GROUP_GAP - std::min(dawnGap, duskGap)));
    r.Int("numMax", Between(r.Int("numMin", Between(10))));
    r.Int("numLast", Between(0));
}

}  // namespace

void WriteEnemy(RecordWriter& r) {
    r.Text("name");
    const int type = r.Int("type", Kinds("NORMAL PLANT WARP MISSILE"), 0);
    const bool isBoss = r.Flag("isBoss");
    r.Require(r.Row().id > 0 || (type == 0 && !isBoss), "row 0 stands in for any monster and must be a plain walker");
    for (const char* flag : {"isNotResist", "showBig", "isNoAchieve"}) r.Flag(flag);
    r.Int("figureType", Kinds(FIGURE_TYPES));

    r.Require(r.Float("hp") > 0, "hp must be above 0");
    r.Float("attack");
    r.Float("speed");
    r.Require(r.Float("money") <= MAX_MONEY, "the drop would be too large to split into coins");
    WriteGrades(r);
    WriteEnemyMotions(r);
    WriteEnemyAttack(r);
    WriteOffspring(r);
    WriteMissile(r);
}

void WriteTerrain(RecordWriter& r) {
    r.Text("name");
    r.Int("figureType", Kinds(FIGURE_TYPES));
    r.Int("motionId", Ids(MotionIds("terrain")));
    r.Float("scale", 1);
    r.Int("hp", Between(2));
    r.Rows("get", {Kinds("FOOD WOOD STONE MONEY MAGIC"), Between(1, 4999)});
    WriteGrades(r);

    r.Ints("summonEnemy", Spawnable(r));
    r.Int("gusType", GasType, 0);
    r.Int("waveType", Kinds(WAVE_TYPES), 0);
    // 0 stands for a blank period, as a written one starts at 1.
    for (const char* period : {"summonSec", "gusSec", "waveSec"}) r.Int(period, Between(1), 0);
}

void WriteStage(RecordWriter& r) {
    const SourceRow& row = r.Row();
    const TableSource& enemies = r.Table("enemymodel");
    r.Text("name");
    // Both pictures are looked up by the row's key, so a new key needs pictures to match.
    r.Put("imgId", r.Art().ImageId("stage", row.key, row.where));
    r.Put("thumbnailId", r.Art().ImageId("thumbnail", row.key, row.where));
    r.Int("bgmId", Ids(MusicIds()));
    r.Int("gusType", GasType, 0);
    r.Int("waveType", Kinds(WAVE_TYPES), 0);

    const int boss = r.Int("bossId", Keys(enemies), -1);
    // Testing for a negative id first keeps a stage without a boss from indexing the rows with -1.
    r.Require(boss < 0 || enemies.rows[boss].Cell("isBoss") == "1", "bossId must name a boss");
    r.Require(!r.Flag("isSummonBoss") || boss >= 0, "a stage that lends out its boss needs one");

    WriteStageCurves(r);
    WriteSpawnTable(r);
    const auto terrain = r.Rows("terrain", {Kinds("LEFT CENTER RIGHT"), Between(1), Keys(r.Table("terrainmodel"))});
    r.Require(terrain.empty() || row.id > 0, "the tutorial needs an empty field");
}

void CheckStages(const TableSource& table) {
    // The test for rows comes first, since rows[0] needs one to exist.
    table.Require(!table.rows.empty() && table.rows[0].Cell("isSummonBoss") == "1",
                  "the first stage needs isSummonBoss, or mini bosses would have nowhere to come from");
}

}  // namespace kabbit::pack
