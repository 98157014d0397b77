/*
 * Starts and runs a day for the player. InitGame builds it from the carried values: score, field
 * and enemies first, then resources, magic charges, prayer gauge and command row. Update then
 * moves it on tick by tick, while ReadWrite stores the carried values and the enemy scores. The
 * deck, the equipment totals and the stored charges belong to the global user record, which must
 * therefore exist before InitGame runs.
 */
#include "game/PlayerData.h"

#include <climits>

#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/util/LibMath.h"
#include "ext/util/LibStreamChecks.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"

namespace kabbit::game {
namespace {

// A hundred ticks make one food, so a day of 5940 ticks yields 59.4 at most, less whatever the
// capacity cuts off.
constexpr float FOOD_PER_TICK = 0.01f;
constexpr std::array<int, Point::MAX> FIRST_LEVELS = {1, 1, 1, 1};
constexpr int PRAY_UP_LEVELS = 5;

UserData& User() {
    return *AppData::GetInstance().user_;
}

std::array<Point, Point::MAX> EmptyPoints() {
    return {Point(Point::FOOD), Point(Point::WOOD), Point(Point::STONE), Point(Point::MONEY)};
}

void InitMagicCharges(bool full) {
    for (const std::shared_ptr<Equip>& piece : User().equips_) {
        // Zeroing first matters when not full: a piece without a stock entry then starts empty
        // instead of keeping the charge of the previous day.
        piece->magicTime_ = full ? piece->MagicMaxTime() : 0;
    }
    if (full) return;
    for (const EquipStock& stock : User().equipStocks_) {
        // A stock whose piece is not found is passed over.
        if (const std::shared_ptr<Equip> piece = DeckManager::CheckEquip(stock.id_)) piece->magicTime_ = stock.time_;
    }
}

}  // namespace

PlayerData::PlayerData() : point_(EmptyPoints()) {}

PlayerData::~PlayerData() = default;

void PlayerData::NewGame() {
    // Resets the values that outlive a day. The field, the resources in point_ and the command row
    // stay as they are until InitGame rebuilds them.
    stagePoint_ = {};
    pointLv_ = FIRST_LEVELS;
    aurenClearPoint_ = 0;
    aurenClearAdd_ = 0;
    enemyScore_ = 0;
    enemyTotalScore_ = 0;
}

void PlayerData::InitGame(bool full) {
    loopCounter_ = 0;
    stageScore_ = StageScore::Create();
    enemyScore_ = 0;
    time_ = TIME_MAX;

    // The equipment totals are not saved, and the start bonus below is one of them.
    const Force force = GetFormation();
    User().UpdateEquipEffect(force);

    // The enemy control is built on the field, so the old one goes before its field does and the
    // new one comes after the new field.
    enemyControl_.reset();
    field_ = std::make_unique<Field>(*this);
    enemyControl_ = std::make_unique<EnemyControl>(*field_, S::Game::Int::StageModelId());

    InitPoints(full);
    InitMagicCharges(full);
    InitGauge(full);
    InitMenu(force);
}

void PlayerData::InitPoints(bool full) {
    point_ = EmptyPoints();
    for (Point& point : point_) {
        // The level must be set before the amount, because SetValue clamps to a capacity that
        // depends on it. Food at level 3 has a base capacity of 14, but at the default level 1
        // only 10, which would cut a carried 14.
        point.lv_ = pointLv_[point.type_];
        point.SetValue(stagePoint_[point.type_]);
    }
    // Either way the result is clamped to the capacity, so a start bonus beyond it is lost.
    SetFood(full ? FoodMax()
                 : Food() + User().equipEffect_.startBonus_ + ShopData::GetTypeValue(ShopData::START_BONUS));
}

void PlayerData::InitGauge(bool full) {
    auren_ = {};
    auren_.add_ = aurenClearAdd_;
    if (!full) {
        auren_.SetPoint(aurenClearPoint_);
    } else if (aurenClearAdd_ <= 0) {
        // A full start fills the gauge only when no spare prayers are carried; with some, it stays
        // as a fresh AurenData has it.
        auren_.SetPoint(AurenData::MaxPoint);
    }
}

void PlayerData::InitMenu(const Force& force) {
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    for (std::size_t page = 0; page < force.size(); ++page) {
        menu_[page].clear();
        int x = box.X;
        for (const std::shared_ptr<UnitObj>& entry : force[page]) {
            // The step comes before the slot is placed, so with the box at 10 the slots start at
            // 36, 62 and 88. An empty entry takes up a slot as well, which keeps slot numbers
            // equal to deck positions.
            x += MenuItem::SIZE;
            menu_[page].emplace_back(entry, x, box.Y);
        }
    }
}

void PlayerData::Update() {
    // Wraps to 0 after INT_MAX - 1, so the addition can't overflow.
    loopCounter_ = (loopCounter_ + 1) % INT_MAX;
    point_[Point::FOOD].Add(FOOD_PER_TICK);
    // The marks are cleared before the field's update, so those set during it last until the next
    // tick.
    for (Point& point : point_) point.effect_ = false;

    field_->UpdateEffects();
    for (std::vector<MenuItem>& page : menu_) {
        // Magics charge on every page, not only on the one shown.
        for (MenuItem& slot : page) slot.Update();
    }
    field_->Update();

    UpdateAuren(1);
    // This also clears the mark of a unit's death, so only the enemy side's bonuses make the number bounce.
    auren_.effect_ = false;
    auren_.Update();
}

void PlayerData::AddAuren(float mul) {
    auren_.effect_ = true;
    UpdateAuren(mul);
}

void PlayerData::UpdateAuren(float mul) {
    // The gauge stands still while a spare prayer is left.
    if (auren_.add_ > 0) return;
    const int level = ShopData::Level(ShopData::ID_YURANE_PRAY_UP);
    // Eases from six days' ticks, 6 * 5940 = 35640, towards five days', 29700, as the upgrade's
    // level rises.
    const int ticksToFill = Graph::Easing(6 * TIME_MAX, 5 * TIME_MAX, PRAY_UP_LEVELS, level, 0);
    float growth = 1.0f / ticksToFill * mul;

    // Danger speeds the gauge up, but an enemy just inside the zone (level 0) stops it.
    const GameForm* screen = AppData::GetInstance().frmGame_.get();
    // At -1 the growth is left alone; level 3 triples it.
    if (screen && screen->DeadLineLv() != -1) growth *= screen->DeadLineLv();
    auren_.SetPoint(auren_.Point() + growth);
}

const MenuItem* PlayerData::GetMenu(int px, int py, bool costCheck) const {
    for (const MenuItem& slot : Menus()) {
        // The returned pointer leads into menu_, so it is good only until InitMenu refills the
        // pages.
        if (slot.rect_.CheckHit(px, py) && (!costCheck || slot.IsActive())) return &slot;
    }
    return nullptr;
}

std::vector<PlayerData::MagicSlot> PlayerData::GetMagicMenu() const {
    const std::vector<MenuItem>& page = menu_[FORCE_EQUIPS];
    std::vector<MagicSlot> slots;
    for (int slot = 0; slot < std::ssize(page); ++slot) {
        // The index is the place on the page, gaps included: magics in slots 0 and 3 are listed as
        // 0 and 3.
        if (const MagicData* magic = page[slot].Magic()) slots.push_back({slot, magic->id_});
    }
    return slots;
}

Force PlayerData::GetFormation() {
    return User().deckManager_.GetForce();
}

int PlayerData::TimeRatio() const {
    return Lib::GetRatio(time_, TIME_MAX);
}

void PlayerData::ReadWrite(RecordStream stream) {
    // The order of these calls is the layout of the record, so reading and writing share it.
    Lib::ReadWriteDefault(stream, stagePoint_, {});
    Lib::ReadWriteDefault(stream, pointLv_, FIRST_LEVELS);
    if (Lib::CheckReadWrite(stream)) Lib::ReadWrite(stream, aurenClearPoint_);
    if (Lib::CheckReadWrite(stream)) Lib::ReadWrite(stream, aurenClearAdd_);
    if (Lib::CheckReadWrite(stream)) {
        // The two scores share one check and so are stored as a pair.
        Lib::ReadWrite(stream, enemyScore_);
        Lib::ReadWrite(stream, enemyTotalScore_);
    }
    if (stream.IsWriting()) return;

    // The ranges are checked only after reading, so a bad record is refused at load.
    for (const int level : pointLv_) Lib::RequireWithin(level, 1, Lib::MAX_STORED_LEVEL, "a resource's level");
    for (const float amount : stagePoint_) Lib::RequireWithin(amount, 0, Lib::MAX_STORED_COUNT, "a resource");
    Lib::RequireWithin(aurenClearPoint_, 0, Lib::MAX_STORED_COUNT, "the prayer gauge");
    Lib::RequireWithin(aurenClearAdd_, 0, Lib::MAX_STORED_LEVEL, "the number of spare prayers");
}

}  // namespace kabbit::game
