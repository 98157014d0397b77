// Damage is the same in every run. For other damage, pass --gtest_random_seed=N.

#include <filesystem>

#include "data/StageData.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "support/Allocations.h"
#include "support/ErrorOf.h"
#include "support/FlowFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

// This is 64 MiB. The destructor compares the largest single allocation with it, so a damaged
// count that is used as a buffer size fails the test even when nothing crashes.
constexpr std::size_t ALLOCATION_LIMIT = 64 << 20;

bool Succeeds(const std::function<void()>& call) {
    return ErrorOf(call) == "no error";
}

// Only an error counts as a refusal here; what LoadGame returns is dropped.
bool LoadsGame() {
    return Succeeds([] { std::ignore = AppData::GetInstance().LoadGame(); });
}

class DamageTest : public FlowFixture {
protected:
    using Files = std::map<std::string, std::string>;

    // The body can use `dice` because members are initialized before it runs. The last call
    // discards the largest allocation of the setup, so that the destructor judges the test alone.
    explicit DamageTest(playtest::DriverOptions options = {}) : FlowFixture(std::move(options)) {
        playtest::MakeAdvancedSave();
        App().NewGame(dice.Below(Xls::StageDataList().Length()), 0);
        TakeLargestAllocation();
    }
    ~DamageTest() override { EXPECT_LT(TakeLargestAllocation(), ALLOCATION_LIMIT); }

    static AppData& App() { return AppData::GetInstance(); }

    /// Cuts the file short, or flips one bit within its last `tail` bytes.
    std::string Damaged(std::string bytes, std::size_t tail = std::string::npos) {
        if (bytes.empty()) return bytes;
        // A cut ignores `tail` and loses at least one byte, since the new length is below the old
        // one.
        if (dice.OneIn(10)) return bytes.substr(0, dice.Below(bytes.size()));
        // With 100 bytes and a tail of 10, the index lies between 90 and 99. The default tail is
        // larger than any string, so the whole of it is open to damage.
        const std::size_t at = bytes.size() - 1 - dice.Below(std::min(tail, bytes.size()));
        // The shift binds tighter than the exclusive or, so exactly one bit changes: the result
        // keeps its length and always differs from the input.
        bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.Below(8));
        return bytes;
    }

    /// Takes a short look at every screen that shows saved or tabled data.
    void VisitMenus() {
        for (const int type :
             {SubForm::TYPE_ACHIEVE, SubForm::TYPE_BATTLE_STATE, SubForm::TYPE_CARPENTER, SubForm::TYPE_COLLECTION,
              SubForm::TYPE_CONFIG, SubForm::TYPE_ENHANCE_EQUIP, SubForm::TYPE_ENHANCE_ITEM, SubForm::TYPE_GACHA,
              SubForm::TYPE_ITEM_BOX, SubForm::TYPE_MAIL, SubForm::TYPE_PICTURE, SubForm::TYPE_SHOP,
              SubForm::TYPE_STAGE_SELECT, SubForm::TYPE_TRAINING, SubForm::TYPE_TRAINING_SP}) {
            Visit([type] { return SubForm::Create(type); });
        }
        Visit([] { return SubForm::CreateFormation(false, false); });
        Visit(SubForm::CreateShopSaleEquip);
        Visit(SubForm::CreateShopSaleItem);
        driver.Clock(24 * 60 * 60);
        ShowMainMenu();
        monkey.Play(200);
    }

    /// Continues the saved game for a while, if it loads, and ends its day.
    void VisitBattle() {
        ShowMainMenu();
        // A refused record is a valid ending, and leaves no battle to visit.
        if (!LoadsGame()) return;
        App().frmGame_ = std::make_shared<GameForm>();
        FormManager::GetInstance().ChangeCurrentForm(App().frmGame_);
        driver.Wait();
        monkey.Play(600);
        // The monkey may have quit the game or left the battle by now, and EndDay needs a battle
        // on screen.
        if (host.IsRunning() && driver.Screen() == "battle") EndDay();
        monkey.Play(400);
    }

    // This has to stay above `dice` and `monkey`, which are initialized from it in order of
    // declaration. The two draw separately, so the monkey's play doesn't change which damage comes
    // next.
    const int seed = GTEST_FLAG_GET(random_seed);
    playtest::Dice dice{static_cast<std::uint64_t>(seed)};
    playtest::Monkey monkey{driver, static_cast<std::uint64_t>(seed)};

private:
    void ShowMainMenu() {
        // A monkey can leave the game closed or an advertisement open, and neither lets the next
        // visit begin.
        if (!host.IsRunning() || host.IsShowingAd()) driver.Restart();
        FormManager::GetInstance().ChangeCurrentForm(SubForm::CreateMainMenu());
        driver.Wait();
    }

    // Takes a function instead of a finished form because ShowMainMenu may restart the game, and
    // the form has to be made in the game that will show it.
    void Visit(const std::function<SubForm::Ptr()>& create) {
        ShowMainMenu();
        FormManager::GetInstance().Push(create());
        driver.Wait(2);
        monkey.Play(30);
    }
};

// Damage that the game takes for a valid record is kept for the next round, so that one visit meets a lot of it.
TEST_F(DamageTest, ASystemRecordIsKeptAsideOrPlayable) {
    std::string record = temp.Read("Save/0");
    int keptAside = 0;
    for (int round = 0; round < 60; ++round) {
        const std::string damaged = Damaged(record);
        temp.Write("Save/0", damaged);
        driver.Restart();
        if (temp.Exists("Save/0.damaged-1")) {
            // The copy kept aside must hold the very bytes that were refused. It is removed
            // afterwards, so that its existence in the next round tells of that round only.
            ASSERT_TRUE(temp.Read("Save/0.damaged-1") == damaged);
            temp.Remove("Save/0.damaged-1");
            // One visit is enough for the game that starts without a usable record; later refusals
            // are only counted.
            if (++keptAside == 1) VisitMenus();
        } else {
            // A shortened record must never be accepted, so whatever gets here had one bit
            // flipped.
            ASSERT_EQ(damaged.size(), record.size());
            record = damaged;
        }
    }
    EXPECT_GT(keptAside, 0);
    // The last round may have been a refusal, so the last accepted record is put back before the
    // long visits.
    temp.Write("Save/0", record);
    driver.Restart();
    VisitMenus();
    VisitBattle();
}

TEST_F(DamageTest, AGameRecordIsRefusedOrPlayable) {
    OpenMainMenu();
    Continue();
    // The battle that was left is still drawn under the main menu while Continue fails.
    Battle().LeaveForMainMenu();
    ASSERT_TRUE(driver.WaitFor("main_menu"));
    std::string record = temp.Read("Save/1");
    // Each refusal is followed by a frame, which draws whatever the failed load has left behind.
    // The first damage that loads ends the loop, as the old battle is then replaced.
    for (int refused = 0; refused < 50;) {
        temp.Write("Save/1", Damaged(record));
        if (LoadsGame()) break;
        ++refused;
        driver.Wait();
    }

    driver.Restart();
    // These rounds only load and draw no frames, which makes it cheap to gather many accepted
    // flips in one record.
    for (int round = 0; round < 400; ++round) {
        const std::string damaged = Damaged(record);
        temp.Write("Save/1", damaged);
        if (LoadsGame()) record = damaged;
    }
    temp.Write("Save/1", record);
    VisitBattle();
}

TEST_F(DamageTest, ARankingReplyShowsWhatCanBeRead) {
    std::string intact = "OK\nOK\n2147483647\n";
    for (int score = 30; score > 0; --score) intact += std::to_string(score * 1500) + "\n";
    // Covers an empty reply, refusals, the lowest int, a number far beyond the int range, and a
    // reply of zero bytes only.
    std::vector<std::string> replies{"", "NG", "NG,", "OK\nOK\n-2147483648\n99999999999", std::string(999, '\0')};
    replies.emplace_back("OK\nOK\n");
    // Two bytes a line make about 400 KB, far more ranks than a list would normally hold.
    for (int line = 0; line < 200'000; ++line) replies.back() += "1\n";
    for (int round = 0; round < 100; ++round) replies.push_back(Damaged(Damaged(intact)));

    for (const std::string& reply : replies) {
        host.SetHttpHandler([reply](const auto&, const auto&) { return reply; });
        SubForm& ranking = Open(SubForm::CreateNetRank(Stage()));
        driver.Drag(160, 130, 160, 40, 3);
        // Loading has to be over even when the reply was useless, and the form must still have its
        // one list.
        ASSERT_FALSE(Stage().IsNetLoad());
        ASSERT_EQ(ranking.ScrollLists().size(), 1U);
        ranking.Pop();
        driver.Wait();
    }
}

// This is a base class, listed before DamageTest, because the changed options must be complete
// when that constructor starts the game with them.
struct BundleCopy {
    BundleCopy() {
        for (const char* folder : {"Data", "Data/sound"}) {
            std::filesystem::create_directory(bundle / folder);
            for (const auto& file : std::filesystem::directory_iterator(options.bundleFolder + "/" + folder)) {
                if (file.is_regular_file()) create_symlink(file, bundle / folder / file.path().filename());
            }
        }
        // Set only after the loop, which still reads the original folder from it.
        options.bundleFolder = bundle.Path();
    }

    /// Until it is replaced, a file is a link to the game's own.
    void Replace(const std::string& file, const std::string& bytes) const {
        // Writing without removing first would follow the link and overwrite the game's own file.
        bundle.Remove(file);
        bundle.Write(file, bytes);
    }

    TempFolder bundle;
    playtest::DriverOptions options;
};

/// The game on a copy of its bundle.
class BundleDamageTest : protected BundleCopy, public DamageTest {
protected:
    BundleDamageTest() : DamageTest(options) {
        for (const std::string& name : bundle.List("Data")) {
            if (name.ends_with(".zip") && name != "system.zip") archives.push_back("Data/" + name);
        }
    }

    // The result is keyed by name, so two archives compare equal whatever the order of their
    // entries.
    Files Unzip(const std::string& archive) {
        Files files;
        for (const auto& entry : host.GetAssets().Unzip(AsBytes(bundle.Read(archive)))) {
            files[entry.name] = AsText(entry.data);
        }
        return files;
    }

    /// Starts the game with one file replaced. If it refuses, it has to name `culprit` and to leave the save alone, and
    /// the file is put back.
    bool BootsWith(const std::string& file, const std::string& bytes, const std::string& culprit) {
        const std::string intact = bundle.Read(file);
        Replace(file, bytes);
        // Every start gets the same save, whatever the round before did to it.
        temp.Write("Save/0", save);
        const std::string failure = ErrorOf([this] { driver.Restart(); });
        // An accepted file stays in the bundle, so later rounds add their damage to it.
        if (host.IsRunning()) return true;
        EXPECT_NE(failure.find(culprit), std::string::npos) << culprit << " is not named in: " << failure;
        EXPECT_TRUE(temp.Read("Save/0") == save);
        Replace(file, intact);
        return false;
    }

    /// Files that are well formed but wrong can cause errors, which the game has to outlive.
    void PlayThroughErrors() {
        temp.Write("Save/0", save);
        driver.Restart();
        monkey.IgnoreErrors();
        // An error thrown out of the menus ends only that visit, and the battle is still tried.
        Succeeds([this] { VisitMenus(); });
        Succeeds([this] { VisitBattle(); });
        // Quitting comes first, so that errors from the shutdown are taken along with the others.
        driver.Quit();
        driver.TakeErrors();
    }

    // Turns "Data/xls.zip" into "Data/xls", the form in which a refusal has to name it.
    static std::string FolderOf(const std::string& archive) { return archive.substr(0, archive.find('.')); }

    // Read after the DamageTest base has written the advanced save, since bases are constructed
    // before members.
    const std::string save = temp.Read("Save/0");
    std::vector<std::string> archives;
};

TEST_F(BundleDamageTest, AnArchiveIsNamedUnlessItsFilesAreWhole) {
    for (int round = 0; round < 40; ++round) {
        const std::string archive = dice.Pick(archives);
        // The number of files also sizes the tail: ten files put the flip within the last 400
        // bytes in about half of the rounds.
        const Files files = Unzip(archive);
        // The directory at an archive's end is the part that no checksum covers.
        const std::string damaged = Damaged(bundle.Read(archive), dice.OneIn(2) ? 40 * files.size() : SIZE_MAX);
        if (!BootsWith(archive, damaged, FolderOf(archive))) continue;
        // Starting is not enough: every file must come out as it did before this round's damage.
        ASSERT_TRUE(Unzip(archive) == files) << archive;
    }
}

TEST_F(BundleDamageTest, AnIndexOrAPictureIsNamedOrOutlived) {
    for (int round = 0; round < 20; ++round) {
        const std::string archive = dice.Pick(archives);
        Files files = Unzip(archive);
        for (auto& [name, bytes] : files) {
            // Even rounds damage every index in the archive, odd rounds every picture.
            if (name.ends_with(round % 2 == 0 ? ".inf" : ".png")) bytes = Damaged(bytes);
        }
        // Zipping anew gives checksums that fit the damaged bytes, so the damage gets past them to
        // the code that reads the files. Both outcomes are fine, as BootsWith itself checks a
        // refusal.
        BootsWith(archive, Samples::Zip(files), FolderOf(archive));
    }
    for (int round = 0; round < 6; ++round) {
        // The first three rounds hit the index, the other three a random file of the folder.
        const std::string file = "Data/sound/" + (round < 3 ? "snd.inf" : dice.Pick(bundle.List("Data/sound")));
        BootsWith(file, Damaged(bundle.Read(file)), "Data/sound");
    }
    PlayThroughErrors();
}

TEST_F(BundleDamageTest, AMotionIsNamedOrDrawn) {
    for (const std::string& archive : archives) {
        Files files = Unzip(archive);
        Files unreadable;
        for (auto& [name, bytes] : files) {
            if (!name.ends_with(".mot")) continue;
            // Damage that still parses goes back into `files`. The rest is collected in
            // `unreadable`, while `files` keeps the intact bytes.
            const std::string damaged = Damaged(bytes);
            (Succeeds([&] { Motion{AsBytes(damaged)}; }) ? bytes : unreadable[name]) = damaged;
        }
        // This version, with its readable damage, is what BootsWith restores after the refusal
        // below and what PlayThroughErrors draws.
        Replace(archive, Samples::Zip(files));
        if (unreadable.empty()) continue;
        const auto& [name, bytes] = *unreadable.begin();
        files[name] = bytes;
        EXPECT_FALSE(BootsWith(archive, Samples::Zip(files), FolderOf(archive) + ": " + name));
    }
    PlayThroughErrors();
}

TEST_F(BundleDamageTest, ATableIsNamedOrOutlived) {
    Files tables = Unzip("Data/xls.zip");
    for (int round = 0; round < 40; ++round) {
        // Works on a copy, so a refused table is dropped and the next round goes on from the last
        // set that started.
        Files damaged = tables;
        auto& [name, text] = *std::next(damaged.begin(), dice.Below(damaged.size()));
        text = Damaged(text);
        if (BootsWith("Data/xls.zip", Samples::Zip(damaged), "Data/xls")) tables = damaged;
    }
    PlayThroughErrors();
}

}  // namespace
}  // namespace kabbit
