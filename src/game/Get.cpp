/*
 * Pays out a prize according to its type and saves or loads it. The meaning of id_ and value_
 * depends on type_: value_ is an amount for money, tickets, items and stamina, a level for
 * equipment and a table selector for pictures.
 */
#include "game/Get.h"

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/TerrainModel.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

// Only sets a flag, so collecting the same picture again changes nothing, and an unknown kind is
// ignored.
void Collect(int kind, int id) {
    switch (kind) {
    case Get::PICTURE_UNIT: Xls::FighterModelList()[id].getCollection_ = true; break;
    case Get::PICTURE_ENEMY: Xls::EnemyModelList()[id].getCollection_ = true; break;
    case Get::PICTURE_TERRAIN: Xls::TerrainModelList()[id].getCollection_ = true; break;
    case Get::PICTURE_AUREN: Xls::AurenList()[id].getCollection_ = true; break;
    default: break;
    }
}

}  // namespace

void Get::Reflect() const {
    UserData& user = *AppData::GetInstance().user_;
    switch (type_) {
    case TYPE_MONEY: user.SetMoney(user.Money() + value_); break;
    case TYPE_TICKET: user.SetTicket(user.Ticket() + value_); break;
    case TYPE_ITEM: {
        ItemData& item = Xls::ItemDataList()[id_];
        item.SetNum(item.Num() + value_);
        break;
    }
    case TYPE_EQUIP:
        // Each prize adds a separate piece of equipment, even when the player already owns the
        // same kind; value_ becomes its level.
        user.equips_.push_back(std::make_shared<game::Equip>(Xls::EquipDataList()[id_].id_, value_));
        break;
    case TYPE_STAMINA: user.stamina_.SetValue(user.stamina_.Value() + value_); break;
    case TYPE_PICTURE: Collect(value_, id_); break;
    default: break;
    }
}

void Get::ReadWrite(RecordStream stream) {
    // The order of these fields is the record's layout, so changing it breaks records already
    // saved.
    Lib::ReadWrite(stream, type_);
    Lib::ReadWrite(stream, id_);
    Lib::ReadWrite(stream, value_);
}

}  // namespace kabbit::game
