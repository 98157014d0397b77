/*
 * Renders short tunes from text and checks the pitch, timing and looping of the result by
 * measuring its samples. Each tune is played by a single sine voice, so that its pitch can be read
 * from the sign changes.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "pack/sound/Tune.h"
#include "support/TempFolder.h"

namespace kabbit::pack {
namespace {

class TuneTest : public testing::Test {
protected:
    /// At one four-second bar to a section.
    Samples Render(const std::string& body) {
        const Voices voices(folder_.Write("voices.txt", "organ wave=sine sustain=1 release=900"));
        return RenderTune(folder_.Write("test.tune", "tempo 60\n" + body), voices);
    }

    static int Hertz(const Samples& samples, double second) {
        const auto first = static_cast<size_t>(second * SAMPLE_RATE);
        int crossings = 0;
        // A wave changes sign twice in each cycle, so the changes within half a second equal the
        // frequency in hertz.
        for (size_t i = first; i < first + SAMPLE_RATE / 2; ++i) crossings += (samples[i] < 0) != (samples[i + 1] < 0);
        return crossings;
    }

    TempFolder folder_;
};

TEST_F(TuneTest, NotesAndChordTonesSoundAtTheirPitchAndTime) {
    // Two bars played four times make 8 bars of 4 seconds. The 3 is the third of the current
    // chord: E (330 Hz) in C, and C (262 Hz) in A minor.
    const Samples tune = Render("section A\nchords C Am\norgan@4 a4 . 3 .\nplay A A A A");
    ASSERT_EQ(tune.size(), 32u * SAMPLE_RATE);
    EXPECT_NEAR(Hertz(tune, 0.1), 440, 2);
    EXPECT_NEAR(Hertz(tune, 2.1), 330, 2);
    EXPECT_NEAR(Hertz(tune, 6.1), 262, 2);
}

TEST_F(TuneTest, TheLastNoteRingsOnIntoTheBeginning) {
    const Samples tune = Render("section A\nchords C C\norgan . . . a2\nplay A A A A");
    EXPECT_NEAR(Hertz(tune, 0), 110, 2);
    EXPECT_LT(std::abs(tune.front() - tune.back()), 0.03f);
}

TEST_F(TuneTest, MistakesAreRefused) {
    // The first three tunes have eight bars or more, like the valid ones above, so their length
    // isn't what gets them refused.
    for (const char* body :
         {"section A\nchords C\norgan h4\nplay A A A A A A A A", "section A\nchords C\npiano c4\nplay A A A A A A A A",
          "section A\nchords C C C\norgan c4 | d4\nplay A A A", "section A\nchords C\nplay A", "play B"}) {
        EXPECT_THROW(Render(body), SourceError) << body;
    }
}

}  // namespace
}  // namespace kabbit::pack
