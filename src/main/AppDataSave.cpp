#include <algorithm>
#include <system_error>
#include <utility>

#include "data/Auren.h"
#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/ui/Toast.h"
#include "ext/util/Lib.h"
#include "ext/util/LibStreamChecks.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"
#include "library/io/Storage.h"
#include "library/ui/MainBase.h"
#include "library/util/Language.h"
#include "library/util/Numeric.h"
#include "library/util/Teardown.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "platform/Host.h"

namespace kabbit::main {
namespace {

using SaveItems = AppData::SaveItems;

/// The user data and the player state each take the first byte slot of their record.
constexpr std::size_t OWNER_SLOT = 0;
static_assert(S::System::Bins::USER == OWNER_SLOT && S::Game::Bins::PLAYER == OWNER_SLOT);

void BindSystemTables(SaveItems& items) {
    using namespace S::System::Bins;
    items.resize(S::System::Create()->bytes.size());
    items[CHIP].emplace(Xls::ChipModelList());
    items[FIGHTER].emplace(Xls::FighterModelList());
    items[ENEMY].emplace(Xls::EnemyModelList());
    items[SHOP].emplace(Xls::ShopDataList());
    items[STAGE].emplace(Xls::StageDataList());
    items[ITEM].emplace(Xls::ItemDataList());
    items[MAGIC].emplace(Xls::MagicDataList());
    items[TERRAIN].emplace(Xls::TerrainModelList());
    items[AUREN].emplace(Xls::AurenList());
}

void BindGameTables(SaveItems& items) {
    using namespace S::Game::Bins;
    items.resize(S::Game::Create()->bytes.size());
    items[CHIP].emplace(Xls::ChipModelList());
    items[FIGHTER].emplace(Xls::FighterModelList());
    items[MAGIC].emplace(Xls::ItemDataList());  // Stored games have the item table in this slot.
    items[ENEMY].emplace(Xls::EnemyModelList());
    items[SHOP].emplace(Xls::ShopDataList());
    items[STAGE].emplace(Xls::StageDataList());
}

template <class Owner>
void FillSlots(Property& container, Owner& owner, const SaveItems& items, bool isSystem) {
    for (std::size_t slot = 0; slot < container.bytes.size(); ++slot) {
        ByteArrayOutputStream output;
        if (slot == OWNER_SLOT) {
            Lib::ReadWrite(output, owner);
        } else if (items[slot]) {
            items[slot]->Write(output, isSystem);
        }
        container.bytes[slot] = output.ToByteArray();
    }
}

template <class Owner>
void RestoreSlots(const Property& container, Owner& owner, const SaveItems& items, bool isSystem) {
    for (std::size_t slot = 0; slot < container.bytes.size(); ++slot) {
        const std::optional<Bytes>& bytes = container.bytes[slot];
        if (!bytes || bytes->empty()) continue;
        ByteArrayInputStream input{ByteSpan(*bytes)};
        if (slot == OWNER_SLOT) {
            Lib::ReadWrite(input, owner);
        } else if (items[slot]) {
            items[slot]->Read(input, isSystem);
        }
    }
}

/// The boot is about to overwrite the record, and this copy is the only way back to the player's progress.
void KeepDamagedRecord(const Bytes& record, const std::exception& error) {
    std::string name;
    int copy = 0;
    do {
        name = std::to_string(AppData::SAVE_SYSTEM) + ".damaged-" + std::to_string(++copy);
    } while (Storage::ReadRecord(name));
    Storage::WriteRecord(name, record);
    Lib::Log("The system record is damaged (" + std::string(error.what()) + "); a copy is kept as Save/" + name);
}

void CheckPlace(const Property& game) {
    using namespace S::Game::Int;
    const StageData* stage = Xls::StageDataList().Find(game.ints[STAGE_MODEL_ID]);
    Lib::RequireWithin(game.ints[STAGE_INDEX], 0, stage ? stage->PartCount() - 1 : -1, "the stage");
    Lib::RequireWithin(game.ints[DAY], 0, Lib::MAX_STORED_LEVEL, "the day");
}

int NextEquipId(const UserData& user) {
    int next = 0;
    for (const auto& piece : user.equips_) next = std::max(next, WrapAdd(piece->uniqueId_, 1));
    return next;
}

}  // namespace

/// A full disk must not break off whatever the player was doing. The old record stays, the next save tries again, and
/// the player is told once until a save gets through.
bool AppData::TryWriteRecord(int id, Property& container) {
    try {
        Storage::WriteRecord(id, container.ToByteArray());
        saveFailed_ = false;
        return true;
    } catch (const std::system_error& error) {
        platform::CurrentHost().ReportError(std::string("saving: ") + error.what());
        if (!std::exchange(saveFailed_, true)) MainBase::RunOnUiThread([] { Toast::Add(SAVE_FAILED); });
        return false;
    }
}

const SaveItems& AppData::GetSystemDataList() {
    static PerRun<SaveItems> items;
    return items.Get(BindSystemTables);
}

const SaveItems& AppData::GetGameDataList() {
    static PerRun<SaveItems> items;
    return items.Get(BindGameTables);
}

void AppData::SaveSystem() {
    FillSlots(*sysSave_, user_, GetSystemDataList(), true);
    TryWriteRecord(SAVE_SYSTEM, *sysSave_);
}

void AppData::SaveGame() {
    using namespace S::Game::Int;
    FillSlots(*save_, player_, GetGameDataList(), false);
    // The summary describes the record on the disk, which is the one that Continue loads.
    if (TryWriteRecord(SAVE_1, *save_)) {
        S::System::String::SetSaveInfo(std::to_string(StageModelId()) + "_" + std::to_string(Day()) + "_" +
                                       std::to_string(StageIndex()));
    }
    SaveSystem();
}

bool AppData::LoadSystemDefault() {
    InitSystemData();
    const std::optional<Bytes> record = Storage::ReadRecord(SAVE_SYSTEM);
    if (!record) return true;

    std::shared_ptr<Property> stored = S::System::Create();
    try {
        // Settings out of their ranges stay as stored: a volume is clamped where it is played.
        stored->Load(*record);
    } catch (const std::exception& error) {
        KeepDamagedRecord(*record, error);
        return false;
    }
    sysSave_ = std::move(stored);
    S::System::Set(sysSave_);
    return true;
}

bool AppData::LoadSystem() {
    const std::optional<Bytes> record = Storage::ReadRecord(SAVE_SYSTEM);
    if (!record) return false;
    try {
        RestoreSlots(*sysSave_, user_, GetSystemDataList(), true);
    } catch (const std::exception& error) {
        KeepDamagedRecord(*record, error);
        InitSystemData();
        return false;
    }
    return true;
}

bool AppData::LoadGame() {
    const std::optional<Bytes> record = Storage::ReadRecord(SAVE_1);
    if (!record) return false;
    // The last battle may still be drawn under the menus, so it keeps its stage and its player if this fails.
    std::shared_ptr<Property> stored = S::Game::Create();
    stored->Load(*record);
    CheckPlace(*stored);
    InitGameData();
    std::unique_ptr<PlayerData> player;
    RestoreSlots(*stored, player, GetGameDataList(), false);
    if (!player) throw RecordFormatError("the game record holds no player");

    save_ = std::move(stored);
    S::Game::Set(save_);
    player_ = std::move(player);
    return true;
}

void AppData::InitSystemData() {
    // The boot screen reads the settings while the loading thread falls back to these defaults.
    MainBase::RunOnUiThread([this] {
        sysSave_ = S::System::Create();
        S::System::Set(sysSave_);
        S::System::Int::SetLanguage(Language::IsSystemJP() ? Language::JAPANESE : Language::ENGLISH);
        // Equipment that outlived a damaged record keeps its ids, and new pieces must not repeat them.
        if (user_) S::System::Int::SetCreateId(NextEquipId(*user_));
    });
    Lib::UpdateLanguage(-1, -1);
}

void AppData::SystemDataInit() {
    for (const std::optional<SaveItem>& item : GetSystemDataList()) {
        if (!item) continue;
        for (BaseData& record : item->Records()) {
            if (!record.systemInit_) record.InitSystem();
        }
    }
}

void AppData::InitGameData() {
    for (const std::optional<SaveItem>& item : GetGameDataList()) {
        if (item) item->Records().NewGame();
    }
}

void AppData::ResetGameContainer() {
    save_ = S::Game::Create();
    S::Game::Set(save_);
}

}  // namespace kabbit::main
