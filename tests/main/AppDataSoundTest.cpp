/*
 * Checks which sounds App() sends to the host and how loud they are. The fixture registers five
 * short clips, and the tests request effects and music, then read back what was played. Effects
 * wait in a queue until PlaySeFinal, while music reaches the host at once. Taking the host's
 * sounds also empties its list, so a check sees just what came after the one before.
 */
#include "library/ui/ResourceManager.h"
#include "library/ui/SoundData.h"
#include "main/R.h"
#include "support/RecordFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

using namespace R::Sound;
using Played = std::vector<std::pair<std::string, float>>;

class AppDataSoundTest : public RecordFixture {
protected:
    /// Each clip is named after its id.
    AppDataSoundTest() {
        auto sounds = std::make_shared<ResourceManager>();
        sounds->sound.resize(SND_MAX_COUNT);
        for (const int id : {SND_BGM_TITLE, SND_BGM_MENU, SND_SE_PI4, SND_SE_WARNING, SND_SE_POWERUP10}) {
            AddAsset("Data/sound/" + std::to_string(id) + ".wav", Samples::Wav(0.01));
            sounds->sound[id] = std::make_unique<SoundData>("Data/sound", std::to_string(id));
        }
        SetRes(sounds);
    }

    // PlaySeFinal has to run before TakeSounds, because queued effects reach the host only there.
    Played EndFrame() {
        App().PlaySeFinal();
        Played played;
        for (const platform::PlayedSound& sound : host.TakeSounds()) played.emplace_back(sound.name, sound.volume);
        App().StopSoundAll();
        App().ReleasePort();
        return played;
    }
};

TEST_F(AppDataSoundTest, QueuedEffectsPlayOnceInIdOrderAtTheirOwnVolumes) {
    for (const int se : {SND_SE_PI4, SND_SE_WARNING, SND_SE_PI4, SND_SE_POWERUP10}) App().PlaySe(se);
    EXPECT_TRUE(host.TakeSounds().empty());
    EXPECT_EQ(EndFrame(), (Played{{"31", 0.45f}, {"43", 1.0f}, {"47", 0.5f}}));
    EXPECT_EQ(EndFrame(), Played());
}

TEST_F(AppDataSoundTest, LevelsSavedOutOfRangePlayAsTheNearestEnd) {
    // With no level set, the next test hears this same request at 0.25. Here it plays at 0.5, so
    // 40 counts as the top level, and -3 counts as silence.
    S::System::Int::SetSeLevel(40);
    S::System::Int::SetBgmLevel(-3);
    App().PlaySe(SND_SE_PI4, 50);
    App().PlayBgm(SND_BGM_MENU);
    EXPECT_EQ(EndFrame(), (Played{{"3", 0.0f}, {"47", 0.5f}}));
}

TEST_F(AppDataSoundTest, RepeatsAreDroppedFor50MsFromTheLastAcceptedRequest) {
    App().PlaySe(SND_SE_PI4, 50);
    host.GetClock().Advance(49);
    App().PlaySe(SND_SE_PI4, 100);
    EXPECT_EQ(EndFrame(), (Played{{"47", 0.25f}}));

    // This is 50 ms after the accepted request but 1 ms after the dropped one, so a dropped
    // request doesn't start the wait anew.
    host.GetClock().Advance(1);
    App().PlaySe(SND_SE_PI4);
    EXPECT_EQ(EndFrame().size(), 1u);

    host.GetClock().SetWallMillis(host.GetClock().WallMillis() - 3'600'000);
    App().PlaySe(SND_SE_PI4);
    EXPECT_EQ(EndFrame().size(), 1u) << "setting the clock back mutes nothing";
}

TEST_F(AppDataSoundTest, TheSameMusicRestartsOnlyAfterItWasStopped) {
    App().PlayBgm(SND_BGM_MENU);
    App().PlayBgm(SND_BGM_MENU);
    EXPECT_EQ(host.TakeSounds().size(), 1u);

    App().StopSoundAll();
    App().PlayBgm(SND_BGM_MENU);
    EXPECT_EQ(host.TakeSounds().size(), 1u);

    S::System::Int::SetBgmLevel(5);
    App().PlayBgm(SND_BGM_TITLE);
    // Neither this call nor the pitch change adds a sound, so the title stays alone in the list.
    App().PlayBgm(-1);
    App().SetBgmPitch(1.5f);
    EXPECT_EQ(EndFrame(), (Played{{"2", 0.25f}}));
}

}  // namespace
}  // namespace kabbit
