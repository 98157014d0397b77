/*
 * Drives the shared SoundPlayer against the host's silent sources and a clock moved by hand, so
 * that ports can be checked without real sound or waiting. PortSound tells which clip a port
 * holds, and Source shows what the matching audio source is doing. Since ports fill from 0, the
 * order of Play calls decides which port a test looks at.
 */
#include <deque>

#include "library/ui/SoundPlayer.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

class SoundPlayerTest : public HostFixture {
protected:
    SoundPlayerTest() { AddAsset("Data/sound/second.wav", Samples::Wav(1)); }

    SoundData& Clip(int type = SoundData::TYPE_SE, std::string_view name = "second.wav") {
        // A deque keeps its elements in place as it grows, so the references returned here and the
        // pointers held by ports stay valid.
        SoundData& clip = clips.emplace_back("Data/sound", name);
        clip.Init(type, type == SoundData::TYPE_BGM);
        return clip;
    }
    platform::SilentSource& Source(int port) { return host.GetAudio().Source(port); }

    SoundPlayer& player = SoundPlayer::GetInstance();
    std::deque<SoundData> clips;
};

TEST_F(SoundPlayerTest, AClipHasOnePortAndTheEleventhIsDropped) {
    SoundData& first = Clip();
    player.Play(first, 0.25f);
    host.GetClock().Advance(500);
    player.Play(first, 0.5f);
    EXPECT_EQ(Source(0).Time(), 0);
    EXPECT_EQ(Source(0).Volume(), 0.5f);

    // The first clip already holds port 0, so nine of these ten find a port and the last is
    // dropped.
    for (int i = 0; i < SoundPlayer::PORT_MAX; ++i) player.Play(Clip(), 1);
    for (int port = 0; port < SoundPlayer::PORT_MAX; ++port) EXPECT_EQ(player.PortSound(port), &clips[port]);

    // The one-second clips have now ended, and Play can reuse port 0 without a ReleasePort in
    // between.
    host.GetClock().Advance(1100);
    player.Play(clips.back(), 1);
    EXPECT_EQ(player.PortSound(0), &clips.back());
}

TEST_F(SoundPlayerTest, AStoppedClipStaysSilentUntilItsPortIsFreed) {
    SoundData& music = Clip(SoundData::TYPE_BGM);
    player.Play(music, 1);
    player.Stop(music);
    // The stopped clip still occupies its port, so this Play has no effect until ReleasePort gives
    // the port back.
    player.Play(music, 1);
    EXPECT_FALSE(Source(0).IsPlaying());
    player.ReleasePort();
    player.Play(music, 1);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_TRUE(Source(0).Loops());
}

TEST_F(SoundPlayerTest, AnEffectDoesNotInheritTheMusicsPitch) {
    SoundData& music = Clip(SoundData::TYPE_BGM);
    player.Play(music, 1);
    player.SetPitch(music, 1.5f);
    EXPECT_EQ(Source(0).Pitch(), 1.5f);
    player.StopAll();
    // The effect gets port 0, whose source was last set to 1.5, so the pitch has to be set anew
    // for a new clip.
    player.Play(Clip(), 1);
    EXPECT_EQ(Source(0).Pitch(), 1);
}

TEST_F(SoundPlayerTest, StuckEffectsAndMissingClipsLoseTheirPorts) {
    player.Play(Clip(SoundData::TYPE_BGM), 1);
    player.Play(Clip(), 1);
    player.Play(Clip(SoundData::TYPE_SE, "absent"), 1);
    // The clock stands still, so the effect never finishes. It keeps its port through ten calls
    // and loses it on the eleventh, while music is exempt from this limit.
    for (int i = 0; i < 10; ++i) player.ReleasePort();
    EXPECT_TRUE(player.PortSound(1));
    EXPECT_FALSE(player.PortSound(2));
    player.ReleasePort();
    EXPECT_FALSE(player.PortSound(1));
    EXPECT_TRUE(player.PortSound(0));

    clips.pop_front();
    EXPECT_FALSE(player.PortSound(0)) << "a port never points at a destroyed clip";
    EXPECT_FALSE(Source(0).IsPlaying());
}

TEST_F(SoundPlayerTest, APauseHoldsThePortsAndRefusesNewClips) {
    player.Play(Clip(), 1);
    player.PauseAll(true);
    player.Play(Clip(), 1);
    // Five seconds would finish the one-second clip if it were not paused. ReleasePort must not
    // take a paused source for a finished one.
    host.GetClock().Advance(5000);
    player.ReleasePort();
    player.PauseAll(false);
    EXPECT_EQ(player.PortSound(0), &clips[0]);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_FALSE(player.PortSound(1));
}

}  // namespace
}  // namespace kabbit
