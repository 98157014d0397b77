/*
 * Changes live records, saves them through AppData, restarts with Reboot and checks what comes
 * back through the same accessors. Reboot returns false when the stored system record could not be
 * read whole. Blob, Block and SaveWithSlot build single table slots by hand, so that old, foreign
 * or broken data can be put into an otherwise normal record. Progress within a game is kept in a
 * record of its own and returns only after LoadGame.
 */
#include <algorithm>

#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/ItemData.h"
#include "ext/ui/Toast.h"
#include "game/PlayerData.h"
#include "library/io/OutputStream.h"
#include "library/io/Storage.h"
#include "library/util/Language.h"
#include "library/util/StreamUtil.h"
#include "platform/Worker.h"
#include "support/BadDisks.h"
#include "support/RecordFixture.h"

namespace kabbit {
namespace {

using namespace std::string_literals;
namespace Settings = S::System::Int;
namespace Slot = S::System::Bins;

struct Entry {
    int id;
    Bytes block;
};

// Writes a table the way its slot stores it: table length, number of entries, then for each entry
// its id and its block with a length in front. The table length is independent of the entries, so
// a test can make the two disagree.
Bytes Blob(int length, const std::vector<Entry>& entries) {
    ByteArrayOutputStream output;
    StreamUtil::WriteInt(output, length);
    StreamUtil::WriteInt(output, static_cast<int>(entries.size()));
    for (const auto& [id, block] : entries) {
        StreamUtil::WriteInt(output, id);
        StreamUtil::Write(output, block, true);
    }
    return output.ToByteArray();
}

/// The record's system part without its last `cut` bytes.
Bytes Block(BaseData& record, std::size_t cut = 0) {
    ByteArrayOutputStream output;
    record.ReadWriteSystem(output);
    Bytes block = output.ToByteArray();
    // The cut must not exceed the block, since the unsigned subtraction would wrap to a huge size
    // and resize would throw.
    block.resize(block.size() - cut);
    return block;
}

class AppDataSaveTest : public RecordFixture {
protected:
    // Saves first so that the other slots hold the current values, then swaps one slot and writes
    // the record directly. Going through Storage keeps the handmade slot as it is.
    static void SaveWithSlot(int slot, Bytes blob) {
        App().SaveSystem();
        App().sysSave_->bytes[slot] = std::move(blob);
        Storage::WriteRecord(AppData::SAVE_SYSTEM, App().sysSave_->ToByteArray());
    }
};

TEST_F(AppDataSaveTest, SettingsAndProgressSurviveARestart) {
    Settings::SetBgmLevel(3);
    Settings::SetLanguage(Language::ZH_TW);
    User().SetMoney(1234);
    Shop(ShopData::HIGH_SPEED).lv_ = 2;
    Shop(ShopData::DESTRUCT).lv_ = 7;
    Stage(2).clear_[1] = true;
    Stage(2).SetScore(2, 900);
    Unit(1).baseLv_ = 12;
    Unit(1).abilityOpen_[1] = true;
    // This value does not fit in 32 bits, so it shows that the time is stored as a 64-bit number.
    Unit(1).lastTime_ = 1'700'000'000'000;
    Xls::EnemyModelList()[0].getCollection_ = true;
    App().SaveSystem();

    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Settings::BgmLevel(), 3);
    EXPECT_TRUE(Language::IsZhTW());
    EXPECT_EQ(User().Money(), 1234);
    EXPECT_TRUE(ShopData::OpenHighSpeed());
    EXPECT_EQ(Shop(ShopData::DESTRUCT).lv_, 5) << "no more levels than are on sale";
    EXPECT_EQ(Stage(2).clear_, (std::vector{false, true, false}));
    EXPECT_EQ(Stage(2).Score(2), 900);
    EXPECT_TRUE(Stage(0).open_ && !Stage(2).open_);
    EXPECT_EQ(Unit(1).baseLv_, 12);
    EXPECT_EQ(Unit(1).abilityOpen_, (std::vector{false, true}));
    EXPECT_EQ(Unit(1).lastTime_, 1'700'000'000'000);
    EXPECT_TRUE(Xls::EnemyModelList()[0].getCollection_);
}

TEST_F(AppDataSaveTest, SettingsOutOfTheirRangesAreKeptAsStored) {
    Settings::SetBgmLevel(47);
    Settings::SetSeLevel(-3);
    User().SetMoney(1234);
    App().SaveSystem();

    // Values outside the usual range are not taken for damage: they are neither clamped nor a
    // reason to fall back to defaults.
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Settings::BgmLevel(), 47);
    EXPECT_EQ(Settings::SeLevel(), -3);
    EXPECT_EQ(User().Money(), 1234);
    EXPECT_EQ(temp.List("data/Save"), std::vector<std::string>{"0"}) << "nothing was set aside";
}

TEST_F(AppDataSaveTest, AFailedSaveIsShownOnceUntilASaveGetsThrough) {
    const auto shown = [] { return std::ranges::count(Toast::Messages(), AppData::SAVE_FAILED, &Toast::Msg::text_); };
    const auto saveOnAFullDisk = [] {
        // The disk object lives until the end of the lambda, so the plain SaveSystem further down
        // gets through again and the next failure may be shown.
        const NearlyFullDisk disk;
        App().SaveSystem();
    };
    saveOnAFullDisk();
    saveOnAFullDisk();
    EXPECT_EQ(shown(), 1);
    App().SaveSystem();
    EXPECT_EQ(shown(), 1);
    saveOnAFullDisk();
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(host.TakeErrors().size(), 3u) << "each is logged";
}

TEST_F(AppDataSaveTest, TablesAreStoredAsBlocksInTheirSlots) {
    Xls::ItemDataList()[1].SetNum(9);
    App().NewGame(0, 0);

    const Property& system = *App().sysSave_;
    // Read in fours: table length 2, one entry, id 1, a block of five bytes. The block ends with
    // the 9 set above; item 0 has no entry.
    EXPECT_EQ(AsText(*system.bytes[Slot::ITEM]),
              "\0\0\0\2"
              "\0\0\0\1"
              "\0\0\0\1"
              "\0\0\0\5"
              "\1\0\0\0\x09"s);
    EXPECT_EQ(system.bytes[1], Bytes());
    // In the game record the same item has an entry with an empty block.
    EXPECT_EQ(App().save_->bytes[S::Game::Bins::MAGIC], Blob(2, {{1, {}}})) << "this slot holds the item table";
}

TEST_F(AppDataSaveTest, AGameContinuesOnItsSavedDay) {
    Unit().bonusLv_ = 9;
    // NewGame must clear what an earlier game left behind, here the 9 in bonusLv_. The save info
    // reads stage, day and difficulty, so it starts as 2_0_1.
    App().NewGame(2, 1);
    EXPECT_EQ(Unit().bonusLv_, 0);
    EXPECT_EQ(S::System::String::SaveInfo(), "2_0_1");
    EXPECT_FALSE(App().IsLastDay());

    S::Game::Int::SetDay(2);
    Unit().bonusLv_ = 4;
    Xls::ChipModelList()[1].lv_ = 3;
    App().SaveGame();

    ASSERT_TRUE(Reboot());
    // The save info comes from the system record, so it is already known after the restart, before
    // LoadGame brings back the game's own values.
    EXPECT_EQ(S::System::String::SaveInfo(), "2_2_1");
    EXPECT_EQ(Stage(2).new_, (std::vector{false, true, false}));
    ASSERT_TRUE(App().LoadGame());
    EXPECT_NE(App().player_, nullptr);
    EXPECT_EQ(Unit().bonusLv_, 4);
    EXPECT_EQ(Xls::ChipModelList()[1].lv_, 3);
    // The last day and the final day are separate questions: day 2 answers the first with yes and
    // the second with no.
    EXPECT_TRUE(App().IsLastDay());
    EXPECT_FALSE(App().IsFinalDay());

    S::Game::Int::SetStageIndex(2);
    S::Game::Int::SetDay(4);
    EXPECT_TRUE(App().IsFinalDay());
}

TEST_F(AppDataSaveTest, AMissingOrDamagedGameRecordIsReported) {
    Unit().bonusLv_ = 4;
    // A missing record is a normal answer: false, with save_ null and the live records unchanged.
    // A damaged one throws, so a caller has to handle both.
    EXPECT_FALSE(App().LoadGame());
    EXPECT_EQ(App().save_, nullptr);
    EXPECT_EQ(Unit().bonusLv_, 4);

    Storage::WriteRecord(AppData::SAVE_1, AsBytes("\1junk"));
    EXPECT_ANY_THROW(std::ignore = App().LoadGame());
}

TEST_F(AppDataSaveTest, AnUnreadableSystemRecordIsKeptBeforeItIsReplaced) {
    // Each failed start moves the unreadable file aside under the next free number and writes a
    // fresh record. The second round must not overwrite damaged-1, and the third start then
    // succeeds.
    for (const char* junk : {"first", "second"}) {
        Storage::WriteRecord(AppData::SAVE_SYSTEM, AsBytes(junk));
        EXPECT_FALSE(Reboot());
        EXPECT_EQ(Settings::BgmLevel(), 10);
    }
    EXPECT_TRUE(Reboot());
    EXPECT_EQ(temp.List("data/Save"), (std::vector<std::string>{"0", "0.damaged-1", "0.damaged-2"}));
    EXPECT_EQ(temp.Read("data/Save/0.damaged-1"), "first");
    EXPECT_EQ(temp.Read("data/Save/0.damaged-2"), "second");
    EXPECT_TRUE(host.HasLogged("Save/0.damaged-2"));
}

TEST_F(AppDataSaveTest, ADamagedSlotCostsOnlyWhatFollowsIt) {
    Settings::SetBgmLevel(3);
    Settings::SetCreateId(41);
    User().SetMoney(500);
    User().equips_.push_back(std::make_shared<Equip>(0, 1));
    Stage(0).maxDifficult_[0] = 6;
    Stage(2).achieveLv_ = 3;
    Xls::ItemDataList()[1].SetNum(9);
    constexpr int INTO_THE_FLAGS = 45;
    // Stage 0 is stored whole, but 45 bytes are missing from the end of stage 2, so reading fails
    // in the middle of that block.
    SaveWithSlot(Slot::STAGE, Blob(3, {{0, Block(Stage(0))}, {2, Block(Stage(2), INTO_THE_FLAGS)}}));
    // Taken before the restart, because Reboot replaces file 0.
    const std::string damaged = temp.Read("data/Save/0");

    EXPECT_FALSE(Reboot());
    EXPECT_EQ(temp.Read("data/Save/0.damaged-1"), damaged);
    EXPECT_EQ(User().Money(), 500);
    EXPECT_EQ(Stage(0).maxDifficult_[0], 6);
    // The half-read stage returns to its defaults, with flag lists of full length. The item table
    // after it and the settings are reset as well, while money and stage 0 were read before the
    // break and stay.
    EXPECT_EQ(Stage(2).achieveLv_, 0);
    EXPECT_EQ(Stage(2).clear_.size(), 3u);
    EXPECT_EQ(Xls::ItemDataList()[1].Num(), 0);
    EXPECT_EQ(Settings::BgmLevel(), 10);
    // CreateId was one of the settings, and those have gone back to defaults. New ids must still
    // lie above the ones in use, or two pieces of equipment would share one.
    EXPECT_GT(Equip(0, 1).uniqueId_, User().equips_.at(0)->uniqueId_);
}

TEST_F(AppDataSaveTest, AStageSavedBeforeScoresExistedScoresZero) {
    Stage().clear_[0] = true;
    Stage().SetScore(0, 700);
    // The scores close the block: three of four bytes each, with five bytes in front, 17 in all.
    // Cutting exactly there leaves a shorter but well-formed block, which loads without being
    // reported as damaged.
    constexpr int SCORE_BYTES = 1 + 4 + 3 * 4;
    SaveWithSlot(Slot::STAGE, Blob(1, {{0, Block(Stage(), SCORE_BYTES)}}));

    ASSERT_TRUE(Reboot());
    EXPECT_TRUE(Stage().clear_[0]);
    EXPECT_EQ(Stage().TotalScore(), 0);
    EXPECT_EQ(Stage().Score(2), 0);
}

TEST_F(AppDataSaveTest, RemovedRecordsAreSkippedAndTheTableKeepsItsStoredLength) {
    Xls::ItemDataList()[1].SetNum(9);
    const Bytes block = Block(Xls::ItemDataList()[1]);
    // The live table has two items, so -3, 39 and 77 match nothing and are stepped over by their
    // block lengths. The two bytes under 39 are too short for an item, which does not matter
    // because they are not read as one.
    SaveWithSlot(Slot::ITEM, Blob(40, {{-3, block}, {0, block}, {39, Bytes(2)}, {77, block}, {1, block}}));
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Xls::ItemDataList()[1].Num(), 9);
    // The stored length stays 40 although the live table has 2, and of the entries only item 1 is
    // written back.
    EXPECT_EQ(App().sysSave_->bytes[Slot::ITEM], Blob(40, {{1, block}}));

    // A length this large counts as damage, and the live table must not grow to it.
    SaveWithSlot(Slot::ITEM, Blob(65537, {}));
    EXPECT_FALSE(Reboot());
    EXPECT_EQ(Xls::ItemDataList().Length(), 2);
}

class AppDataThreadTest : public RecordFixture {
protected:
    // Static because it is called to build the base class, before the fixture object exists.
    static platform::HeadlessOptions FreeWorkers() {
        platform::HeadlessOptions options;
        options.freeWorkers = true;
        return options;
    }
    AppDataThreadTest() : RecordFixture(FreeWorkers()) {}
};

TEST_F(AppDataThreadTest, TheSettingsAreOnlyReplacedOnTheUiThread) {
    host.Launch(std::make_unique<IdleApp>());
    Settings::SetBgmLevel(3);
    // The worker reads the system data while this thread goes on using the settings. Nothing was
    // saved, so the 3 set above will give way to the default 10.
    const platform::Worker loader([] { App().InitSystemData(); });

    int expected = 3;
    while (loader.IsRunning()) {
        ASSERT_EQ(Settings::BgmLevel(), expected);
        // The settings may change only inside this call, which runs the work handed to the UI
        // thread. A change at any other moment fails the assertion above.
        if (MainBase::GetCurrentApp()->ExecuteUIMethods() > 0) expected = Settings::BgmLevel();
    }
    // Expected is updated only while the loader runs, so reaching 10 also shows that the loader
    // does not finish before its handed-over work has been carried out.
    EXPECT_EQ(expected, 10);
}

}  // namespace
}  // namespace kabbit
