#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "data/StageData.h"
#include "ext/ui/Toast.h"
#include "form/GameForm.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Dice.h"
#include "support/BadDisks.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

/// An int that a forked process shares with its parent.
class SharedInt {
public:
    SharedInt() : memory_(mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {}
    ~SharedInt() { munmap(memory_, SIZE); }

    std::atomic_ref<int> operator*() const { return std::atomic_ref(*static_cast<int*>(memory_)); }

private:
    static constexpr std::size_t SIZE = sizeof(int);
    void* memory_;
};

/// Saving, on a machine that doesn't play along.
class SavingTest : public FlowFixture {
protected:
    SavingTest() { playtest::MakeAdvancedSave(); }

    static AppData& App() { return AppData::GetInstance(); }

    /// Writes a number near both ends of the system record, and into the game record.
    static void SaveNumbered(int number) {
        S::System::Int::SetGachaCount(number);
        Stage(7).SetScore(0, number);
        Player().enemyTotalScore_ = number;
        App().SaveGame();
    }

    struct Remains {
        int savesDone;
        std::string system, game;
        std::vector<std::string> files;
    };

    /// Forks a game that does nothing but save, and kills it this long after its first save.
    Remains KillWhileSaving(std::chrono::microseconds delay) {
        const SharedInt saved;
        const pid_t game = fork();
        if (game < 0) throw std::runtime_error("cannot fork");
        if (game == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;; ++*saved) SaveNumbered(*saved + 1);
        }
        while (*saved == 0) {
            if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended by itself");
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(delay);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        return {*saved, temp.Read("Save/0"), temp.Read("Save/1"), temp.List("Save")};
    }

    /// How many of the toasts on screen say that the progress was not saved.
    static long SaveFailures() {
        return std::ranges::count(Toast::Messages(), AppData::SAVE_FAILED, &Toast::Msg::text_);
    }

    /// Starts the game, and plays from the title through a won day into the next.
    void PlayUnsaved() {
        const std::string system = temp.Read("Save/0");
        driver.Restart();
        EXPECT_TRUE(driver.FindText(AppData::SAVE_FAILED)) << "the boot could not save";
        OpenMainMenu();
        ASSERT_NO_FATAL_FAILURE(Depart());
        EndDay();
        WatchResult();
        TapResultButton();
        ASSERT_TRUE(driver.WaitFor("stage_clear"));
        driver.Wait(30);
        ASSERT_EQ(SaveFailures(), 0) << "the boot's toast is gone";
        TapNextDay();
        EXPECT_EQ(SaveFailures(), 0) << "the player has been told once";
        ASSERT_TRUE(WaitForBattle(GameForm::STATE_PLAY));
        EXPECT_EQ(S::Game::Int::Day(), 1);

        EXPECT_EQ(S::System::String::SaveInfo(), "") << "there is no record to continue";
        EXPECT_TRUE(temp.Read("Save/0") == system);
        EXPECT_EQ(temp.List("Save"), std::vector<std::string>{"0"});
        const std::vector<std::string> errors = driver.TakeErrors();
        EXPECT_FALSE(errors.empty());
        for (const std::string& error : errors) EXPECT_TRUE(error.starts_with("saving: cannot write")) << error;
    }

    void ExpectTheNextSaveToCatchUp() {
        App().SaveGame();
        driver.Restart();
        OpenMainMenu();
        Continue();
        EXPECT_EQ(S::Game::Int::Day(), 1);
    }
};

TEST_F(SavingTest, AKillLeavesTheOldRecordOrTheNew) {
    constexpr int KILLS = 200;
    constexpr int KILLS_PER_BOOT = 20;
    playtest::Dice dice(1);
    App().NewGame(0, 0);
    // All forks come first: a process that has just had other threads can't be forked safely.
    std::vector<Remains> kills;
    while (kills.size() < KILLS) kills.push_back(KillWhileSaving(std::chrono::microseconds(dice.Below(5000))));

    for (int i = 0; i < KILLS; ++i) {
        const Remains& left = kills[i];
        temp.Write("Save/0", left.system);
        temp.Write("Save/1", left.game);
        if (i % KILLS_PER_BOOT == 0) driver.Restart();
        ASSERT_TRUE(App().LoadSystemDefault() && App().LoadSystem() && App().LoadGame());
        ASSERT_FALSE(temp.Exists("Save/0.damaged-1"));
        const int number = S::System::Int::GachaCount();
        ASSERT_EQ(Stage(7).Score(0), number);
        // The game record is written first.
        ASSERT_LE(left.savesDone, number);
        ASSERT_LE(number, Player().enemyTotalScore_);
        ASSERT_LE(Player().enemyTotalScore_, left.savesDone + 1);
    }

    // A write cut off before its rename leaves a draft, which the next write clears: the next game's, and the boots'.
    const auto leftADraft = [](const Remains& left) { return left.files.size() > 2; };
    EXPECT_TRUE(std::ranges::any_of(kills, leftADraft));
    EXPECT_TRUE(std::ranges::none_of(kills, [](const Remains& left) { return left.files.size() > 3; }));
    EXPECT_EQ(temp.List("Save"), (std::vector<std::string>{"0", "1"}));
}

TEST_F(SavingTest, TheGameGoesOnWithAFullDisk) {
    {
        const NearlyFullDisk disk;
        ASSERT_NO_FATAL_FAILURE(PlayUnsaved());
    }
    ExpectTheNextSaveToCatchUp();
}

TEST_F(SavingTest, TheGameGoesOnWithAReadOnlyFolder) {
    {
        const ReadOnlyFolder folder(temp / "Save");
        ASSERT_NO_FATAL_FAILURE(PlayUnsaved());
    }
    ExpectTheNextSaveToCatchUp();
}

}  // namespace
}  // namespace kabbit
