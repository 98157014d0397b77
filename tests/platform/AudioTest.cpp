/*
 * Checks the OpenAL mixer by rendering it into memory and measuring the samples, then runs one set
 * of tests on both the mixer and the host's silent audio. The clip is a 440 Hz tone of one second.
 * The loopback device moves on only when Mix renders from it, so the tests don't depend on real
 * time. The macro has to be defined before alext.h is included, since that header declares the
 * extension functions only then.
 */
#define AL_ALEXT_PROTOTYPES

#include <algorithm>

#include <AL/alext.h>

#include "platform/desktop/OpenAlAudio.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit::platform {
namespace {

/// The real mixer on a device that renders into memory.
class MixFixture : public HostFixture {
protected:
    static constexpr int RATE = 44100;
    // clang-format off
    static constexpr int FORMAT[] = {ALC_FREQUENCY, RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    // clang-format on

    MixFixture() { AddAsset("Data/sound/tone.wav", Samples::Wav(1.0, 440)); }

    std::vector<float> Mix(double seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
        alcRenderSamplesSOFT(device, samples.data(), static_cast<int>(samples.size()));
        return samples;
    }

    // The device has to be declared before the mixer, whose initializer opens on it.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::unique_ptr<OpenAlAudio> mixer = OpenAlAudio::Open(host.GetAssets(), device, FORMAT);
};

class MixTest : public MixFixture {
protected:
    double Hertz() {
        const auto samples = Mix(0.25);
        int rises = 0;
        // Only rises from below zero are counted, one to a cycle. A quarter of a second times 4
        // gives hertz in steps of 4, hence the tolerance of 8 in the tests.
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises * 4;
    }

    /// Once the mixer's fade to the new level is over.
    float Peak() {
        Mix(0.1);
        const auto samples = Mix(0.05);
        return *std::max_element(samples.begin(), samples.end());
    }
};

TEST_F(MixTest, PitchAndVolumeChangeWhileAClipPlays) {
    AudioSource& source = mixer->Source(9);
    source.SetClip(mixer->LoadClip("Data/sound/tone"));
    source.SetLoop(true);
    source.Play();
    EXPECT_NEAR(Hertz(), 440, 8);
    source.SetPitch(1.5f);
    EXPECT_NEAR(Hertz(), 660, 8);

    const float full = Peak();
    EXPECT_GT(full, 0.2f);
    source.SetVolume(0.25f);
    EXPECT_NEAR(Peak(), full / 4, 0.01);
    // A volume above 1 is held at 1, so the peak returns to the full level and not to twice that.
    source.SetVolume(2);
    EXPECT_NEAR(Peak(), full, 0.01);
    source.Stop();
    EXPECT_NEAR(Peak(), 0, 0.001);
}

TEST_F(MixTest, UnloadingAClipSparesItsPlayersAndItPlaysAgainLater) {
    const auto clip = mixer->LoadClip("Data/sound/tone");
    AudioSource& source = mixer->Source(0);
    // The second round sets the clip after its data was unloaded, so it has to become playable
    // again by itself.
    for (int round = 0; round < 2; ++round) {
        source.SetClip(clip);
        source.Play();
        clip->UnloadData();
        EXPECT_NEAR(Hertz(), 440, 8);
        source.SetClip(nullptr);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

/// The silent sources have to behave as the real ones do, or headless runs would prove nothing about sound.
class AudioSourceTest : public MixFixture, public testing::WithParamInterface<bool> {
protected:
    AudioSourceTest() { source.SetClip(audio.LoadClip("Data/sound/tone")); }

    // Both clocks must move together: rendering advances the real mixer, and the host's clock
    // advances the silent sources.
    void Pass(double seconds) {
        Mix(seconds);
        host.GetClock().Advance(static_cast<int>(seconds * 1000));
    }

    // The order of these two matters, as the source is taken from the audio chosen by the
    // parameter.
    Audio& audio = GetParam() ? static_cast<Audio&>(*mixer) : host.GetAudio();
    AudioSource& source = audio.Source(3);
};

TEST_P(AudioSourceTest, KeepsTimeThroughPitchPauseAndLoop) {
    source.Play();
    Pass(0.2);
    source.SetPitch(2);
    Pass(0.2);
    source.SetPaused(true);
    Pass(5);
    EXPECT_FALSE(source.IsPlaying());
    // 0.2 s at normal pitch and 0.2 s at double pitch make 0.2 + 0.4 = 0.6. The 5 s of pause add
    // nothing.
    EXPECT_NEAR(source.Time(), 0.6, 0.01);

    source.SetPaused(false);
    source.SetLoop(true);
    Pass(0.4);
    EXPECT_TRUE(source.IsPlaying());
    // From 0.6, another 0.4 s at double pitch leads to 1.4, which wraps to 0.4 in a clip of one
    // second.
    EXPECT_NEAR(source.Time(), 0.4, 0.01);
    source.SetTime(0);
    Pass(0.1);
    EXPECT_NEAR(source.Time(), 0.2, 0.01);
}

TEST_P(AudioSourceTest, OnlyPlayRevivesASourceThatHasEnded) {
    source.Play();
    // Slightly longer than the clip, so it has run out. Neither rewinding nor the end of a pause
    // may start it again.
    Pass(1.1);
    EXPECT_FALSE(source.IsPlaying());
    source.SetTime(0);
    source.SetPaused(true);
    source.SetPaused(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_P(AudioSourceTest, MissingAndDamagedClipsStaySilent) {
    AddAsset("Data/sound/bad.wav", "RIFF and no more");
    EXPECT_EQ(audio.LoadClip("Data/sound/absent"), nullptr);
    for (const char* path : {"Data/sound/absent", "Data/sound/bad"}) {
        // The absent clip is null, so this also checks that a source can be given none and still
        // be played without harm.
        source.SetClip(audio.LoadClip(path));
        source.Play();
        Pass(0.03);
        EXPECT_FALSE(source.IsPlaying()) << path;
    }
    EXPECT_TRUE(host.HasLogged("bad.wav"));
}

// Bool runs each test with both false and true, and the last argument names the two runs in the
// test report.
INSTANTIATE_TEST_SUITE_P(, AudioSourceTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Real" : "Silent"; });

}  // namespace
}  // namespace kabbit::platform
