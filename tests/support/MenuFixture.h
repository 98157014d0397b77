#pragma once

#include <algorithm>
#include <string>

#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "playtest/AdvancedSave.h"
#include "support/GameFixture.h"

namespace kabbit {

/// The game on a well-advanced save, in Japanese, for screens that are opened without the main menu.
class MenuFixture : public GameFixture {
protected:
    explicit MenuFixture(platform::SystemLanguage language = platform::SystemLanguage::Japanese)
        : GameFixture(Speaking(language)) {
        playtest::MakeAdvancedSave();
        User().InitPointAnime(true);
    }

    static UserData& User() { return *AppData::GetInstance().user_; }

    /// Marks a row or a button, and confirms it.
    void TapTwice(float x, float y) {
        driver.Tap(x, y);
        driver.Tap(x, y);
    }

    /// The newest toast on screen; empty when there is none.
    static std::string LastToast() { return Toast::Messages().empty() ? "" : Toast::Messages().back().text_; }

    /// Whether the clip has been played since the last time that this was asked.
    bool Heard(std::string_view clip) {
        return std::ranges::count(host.TakeSounds(), clip, &platform::PlayedSound::name) > 0;
    }

    /// Quits and starts again, so that only what was saved is left. Records and screens held from before are gone.
    void Restart() {
        driver.Restart();
        driver.SkipToTitle();
        User().InitPointAnime(true);
    }

private:
    static playtest::DriverOptions Speaking(platform::SystemLanguage language) {
        playtest::DriverOptions options;
        options.language = language;
        return options;
    }
};

}  // namespace kabbit
