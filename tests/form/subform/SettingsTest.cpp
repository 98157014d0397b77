/*
 * Opens the settings, the credits, the notice and the photo, and checks their effect on the saved
 * values, the sound, the texts and the pixels. The setting tests tap the arrows of a row and
 * compare the stored numbers or every translated text before and after. The fake host records
 * played sounds and opened addresses, so nothing really sounds or opens.
 */
#include "library/util/Language.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

namespace Slot = S::System::Int;
using Texts = std::vector<std::string>;

class SettingsTest : public MenuFixture {
protected:
    // The order is that of the rows on the screen, since Step computes the height from it:
    // LANGUAGE is 4 and lies at 18 + 24 * 4 = 114.
    enum Row { BGM, SE, TEMPO, LINK_SE, LANGUAGE, NOTIFY };

    // A negative step taps the left arrow, any other the right one.
    void Step(Row row, int add) { driver.Tap(add < 0 ? 130 : 250, 18 + 24 * row); }

    Texts OnScreen() {
        Texts texts;
        for (const playtest::ScreenText& shown : driver.Texts()) texts.push_back(shown.text);
        return texts;
    }

    /// Every text of the tables that follows the language.
    static Texts InRecords() {
        Texts texts;
        // Tables, records and columns are walked in the same order each time, so two results can
        // be compared place by place.
        for (RecordTableBase* table : Xls::dataList()) {
            for (BaseData& record : *table) {
                for (const std::string_view column : record.GetTranslateTable()) {
                    texts.push_back(record.GetValue<std::string>(column));
                }
            }
        }
        return texts;
    }

    /// The volume of the music that is playing.
    float MusicVolume() {
        // Looping tells music from sound effects. The result is -1 when no music plays.
        for (int i = 0; i < 10; ++i) {
            const platform::SilentSource& source = host.GetAudio().Source(i);
            if (source.IsPlaying() && source.Loops()) return source.Volume();
        }
        return -1;
    }

    std::string LastMusic() {
        std::string name;
        for (const platform::PlayedSound& sound : host.TakeSounds()) {
            // Later loops replace earlier ones, so this ends with the newest; the name stays empty
            // if no music was started.
            if (sound.loop) name = sound.name;
        }
        return name;
    }
};

TEST_F(SettingsTest, TheArrowsStepEachSettingRound) {
    Open(SubForm::CreateConfig(nullptr));
    // The last two were saved out of range, and step from the nearest end.
    const struct {
        Row row;
        int slot;
        int from;
        int add;
        int to;
    } cases[] = {
        {BGM, Slot::BGM_LEVEL, 20, 1, 0},  {BGM, Slot::BGM_LEVEL, 0, -1, 20}, {BGM, Slot::BGM_LEVEL, 4, 1, 5},
        {SE, Slot::SE_LEVEL, 0, -1, 20},   {TEMPO, Slot::TEMPO_UP, 1, 1, 0},  {LINK_SE, Slot::LINK_SE, 0, -1, 1},
        {NOTIFY, Slot::NOTYIFY, 1, -1, 0}, {SE, Slot::SE_LEVEL, 47, -1, 19},  {SE, Slot::SE_LEVEL, -30, 1, 1},
    };
    for (const auto& c : cases) {
        // Written straight into the slot, so that values outside the range get there as a damaged
        // or older save would bring them.
        S::System::p->ints[c.slot] = c.from;
        Step(c.row, c.add);
        EXPECT_EQ(S::System::p->ints[c.slot], c.to) << "row " << c.row;
    }
    // The last music case ended at level 5 of 20, which is a quarter of the full volume.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
}

TEST_F(SettingsTest, AVolumeSavedAboveTheTopFillsItsMeterAndNoMore) {
    Slot::SetBgmLevel(47);
    Open(SubForm::CreateConfig(nullptr));
    const platform::Bitmap frame = driver.Capture();
    // The captured frame is three times as large as the screen's own coordinates. The meter is
    // green at 230, near its end, and must not be green at 238, just past it.
    EXPECT_EQ(frame.Rgb(3 * 230, 3 * 18), 0x00FF00);
    EXPECT_NE(frame.Rgb(3 * 238, 3 * 18), 0x00FF00);
}

TEST_F(SettingsTest, TheLanguageChangesEveryTextAtOnceAndChangesBack) {
    Open(SubForm::CreateConfig(nullptr));
    const Texts screen = OnScreen();
    const Texts records = InRecords();
    for (const int add : {1, -1}) {
        // Takes one step fewer than there are languages, which visits all the others; the step
        // after the loop comes round to the first.
        for (std::size_t turn = 1; turn < Language::List.size(); ++turn) {
            Step(LANGUAGE, add);
            Texts translated;
            // Translated from the original texts, not from those of the previous turn, so an error
            // can't carry over from one language to the next.
            for (const std::string& text : records) translated.push_back(Language::TranslateText(text));
            EXPECT_EQ(InRecords(), translated);
            EXPECT_NE(translated, records);
            EXPECT_TRUE(driver.FindText(Language::IsEnglish() ? "Language" : "語言"));
        }
        Step(LANGUAGE, add);
        EXPECT_EQ(OnScreen(), screen);
        EXPECT_EQ(InRecords(), records);
    }
}

TEST_F(SettingsTest, OnlyACreditWithAnAddressOpensOneAndOnlyAtTheSecondTap) {
    Open(SubForm::CreateCredit(nullptr));
    // These two entries have no address, so even a second tap opens nothing. The first tap on SDL
    // merely selects it.
    driver.TapText("Program/Graphics", 2);
    driver.TapText("Kabbit Guard オリジナル", 2);
    driver.TapText("SDL");
    EXPECT_EQ(host.OpenedUrls(), Texts{});
    driver.TapText("SDL");
    EXPECT_EQ(host.OpenedUrls(), Texts{"https://www.libsdl.org/"});
}

TEST_F(SettingsTest, TheNoticeReturnsUntilItHasBeenClosed) {
    Slot::SetVer111Info(0);
    // The restart reads the saved system data, so the cleared mark has to be written first.
    AppData::GetInstance().SaveSystem();
    const auto screenAfterRestart = [this] {
        driver.Restart();
        driver.StartGame();
        driver.Wait(5);
        return driver.Screen();
    };
    EXPECT_EQ(screenAfterRestart(), "info");
    // Having seen the notice isn't enough: without being closed it comes up again.
    EXPECT_EQ(screenAfterRestart(), "info");
    driver.TapText("戻る");
    EXPECT_EQ(screenAfterRestart(), "main_menu");
}

TEST_F(SettingsTest, ThePhotoHasItsOwnMusicAndComesOutOfAFlash) {
    Open(SubForm::CreatePhoto());
    const std::string photoMusic = LastMusic();
    const int flash = driver.Capture().Rgb(480, 246);
    // The mask keeps the upper four bits of each colour, so red, green and blue must each be at
    // least 240, close to white.
    EXPECT_GE(flash & 0xF0F0F0, 0xF0F0F0);
    driver.Wait(80);
    EXPECT_NE(driver.Capture().Rgb(480, 246), flash);

    driver.TapText("戻る");
    const std::string menuMusic = LastMusic();
    // Without these two checks, a missing piece of music would pass as a different one.
    EXPECT_NE(photoMusic, "");
    EXPECT_NE(menuMusic, "");
    EXPECT_NE(menuMusic, photoMusic);
}

}  // namespace
}  // namespace kabbit
