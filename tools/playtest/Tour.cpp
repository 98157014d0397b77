/*
 * Walks one running game through its screens in a fixed order, finding its way by captions and by
 * fixed icon positions, and saves a picture of each look. The steps in Run build on each other:
 * Start arranges the progress, the menu steps each end where the next one begins, and Depart
 * leaves for the battle. Shoot notes the name of what it saw and any Japanese left on it. A screen
 * that doesn't come up throws at once, while missing screens, leftover Japanese and caught errors
 * are collected and thrown together by Report.
 */
#include "playtest/Tour.h"

#include <filesystem>
#include <set>
#include <stdexcept>

#include "data/FighterModel.h"
#include "data/StageData.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/util/Language.h"
#include "library/util/Utf8.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"

namespace kabbit::playtest {
namespace {

/// Outlasts every slide.
constexpr int SETTLE_FRAMES = 40;
constexpr int DAY_SECONDS = 24 * 60 * 60;

// What has no caption to look for.
constexpr float ICON_Y = 160;
constexpr float GACHA_ICON_X = 266;
constexpr float MAIL_ICON_X = 300;
constexpr float ACHIEVE_ICON_X = 232;
constexpr float ITEM_ICON_X = 198;
constexpr float PHOTO_ICON_X = 164;
constexpr float FIRST_ROW_Y = 45;

/// Kana, and in English the Han characters too.
bool IsLeftInJapanese(std::string_view text) {
    if (Language::IsJapanese()) return false;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t c = Utf8::Next(text, offset);
        // The first range runs from the first hiragana to the last katakana letter and stops short
        // of the middle dot and the long vowel mark. Han characters count only in English, since
        // other languages, such as Chinese, are written with them too.
        if ((c >= U'ぁ' && c <= U'ヺ') || (Language::IsEnglish() && c >= U'一' && c <= U'鿿')) return true;
    }
    return false;
}

// Answers with 15 totals around the player's own, in steps of a twentieth, from three steps above
// to eleven below. For a total of 1000 that is 1150, 1100, 1050, 1000 and so on down to 450.
std::string CannedRanking(const std::string&, const std::optional<platform::FormField>& field) {
    // The total follows the first comma. If there is none, npos + 1 wraps round to 0 and the whole
    // value is read.
    const int total = std::stoi(field->value.substr(field->value.find(',') + 1));
    std::string reply = "OK\n-\n";
    for (int above = 3; above > -12; --above) reply += std::to_string(total + total / 20 * above) + "\n";
    return reply;
}

class Tour {
public:
    Tour(Driver& driver, std::filesystem::path folder, std::string suffix)
        : driver_(driver), folder_(std::move(folder)), suffix_(std::move(suffix)) {}

    void Run() {
        std::filesystem::create_directories(folder_);
        Start();
        SeeNews();
        SeeShop();
        SeeWorkshops();
        SeeBooks();
        SeeFortunes();
        SeeIcons();
        Depart();
        SeeBattle();
        Report();
    }

private:
    static AppData& App() { return AppData::GetInstance(); }

    // The extra frames let a slide finish before the picture. Callers pass 0 when the tap before
    // has already waited, as Choose does.
    void Await(const std::string& screen, int frames = SETTLE_FRAMES) {
        if (!driver_.WaitFor(screen)) throw std::runtime_error("expected " + screen + ", but got " + driver_.Screen());
        driver_.Wait(frames);
    }

    /// Saves the top screen; a second look at one is named `state`.
    void Shoot(const std::string& state = {}) {
        // On the screen "shop" with the state "equipment" and the suffix "en", this gives
        // shop_equipment-en.png. Report looks for bare screen names only, so each screen also
        // needs one look without a state.
        const std::string name = driver_.Screen() + (state.empty() ? "" : "_" + state);
        driver_.Shot(folder_ / (name + "-" + suffix_ + ".png"));
        seen_.insert(name);
        for (const ScreenText& shown : driver_.Texts()) {
            if (IsLeftInJapanese(shown.text)) problems_.insert(name + " shows Japanese: " + shown.text);
        }
    }

    void See(const std::string& screen, int frames = SETTLE_FRAMES) {
        Await(screen, frames);
        Shoot();
    }

    void Choose(std::string_view caption, int taps = 1) {
        driver_.TapText(caption, taps);
        driver_.Wait(SETTLE_FRAMES);
    }

    /// Goes back as often as it takes.
    void BackTo(const std::string& screen) {
        // Four steps back are the limit. If the screen is still another one then, Await throws
        // instead of this loop going on forever.
        for (int steps = 0; steps < 4 && driver_.Screen() != screen; ++steps) Choose("戻る");
        Await(screen, 0);
    }

    /// An entry of the main menu's side list, scrolled to if it lies further down.
    void OpenEntry(std::string_view caption, const std::string& screen) {
        // Searches in one direction only, so entries have to be opened in the order of the list
        // unless something scrolls it back. After eight drags without a find the tap is tried all
        // the same.
        for (int drags = 0; drags < 8 && !driver_.FindText(caption); ++drags) ScrollMenu(-60);
        driver_.TapText(caption);
        See(screen);
    }

    void ScrollMenu(float distance) {
        // A negative distance moves the finger up and so brings later entries into view.
        driver_.Drag(50, 100, 50, 100 + distance, 30);
        driver_.Wait(SETTLE_FRAMES);
    }

    void OpenIcon(float x, const std::string& screen, int frames = SETTLE_FRAMES) {
        driver_.Tap(x, ICON_Y);
        See(screen, frames);
    }

    void Start() {
        See("boot");
        driver_.SkipToTitle();
        Shoot();
        // Set before any ranking screen opens, so that the tour needs no real server.
        driver_.Host().SetHttpHandler(CannedRanking);
        // Has to happen before the tap below leads on to the main menu.
        MakeAdvancedSave();
        // Marks each part of each stage as cleared.
        for (StageData& stage : Xls::StageDataList()) stage.clear_.assign(stage.clear_.size(), true);
        S::System::Int::SetVer111Info(0);
        driver_.Tap(160, 130);
        // Ten frames instead of the usual wait, as this screen gives way to the next without a
        // touch.
        See("scene_change", 10);
    }

    /// The screens that the main menu opens by itself.
    void SeeNews() {
        See("info");
        BackTo("main_menu");
        Shoot();
        // Escape on the main menu brings up a question, and the answer "no" keeps the game
        // running.
        driver_.Key(platform::Key::Escape);
        See("dialog");
        Choose("いいえ", 2);

        // A day later the stamp sheet comes up, and closing it leads to the unit's level-up. The
        // order of these looks follows the order in which the game opens them.
        driver_.Clock(DAY_SECONDS);
        See("stamp_sheet", 100);
        Choose("戻る");
        See("unit_lvup", 200);
        BackTo("main_menu");

        for (FighterModel& unit : Xls::FighterModelList()) {
            // Closed units and those at their highest level have no training to finish.
            if (!unit.open_ || unit.IsBaseLvMax()) continue;
            unit.LvupStart();
            // Adding the full duration right after the start completes the training without moving
            // the clock. The list of finished units then opens by itself.
            unit.AddLvupTime(unit.LvUpTimeMax());
        }
        See("lvup_list", 200);
        BackTo("main_menu");
    }

    void SeeShop() {
        OpenEntry("ショップ", "shop");
        Choose("アイテム売却");
        See("shop_sale", 0);
        BackTo("shop");
        Choose("装備売却");
        // The state keeps this look apart from the plain one of the same screen, whose picture it
        // would otherwise overwrite.
        Shoot("equipment");
        BackTo("shop");
        Choose("購入する");
        Shoot("goods");
        BackTo("main_menu");
    }

    void SeeWorkshops() {
        OpenEntry("トレーニング", "training");
        Choose("特別なトレーニング");
        See("training_sp", 0);
        BackTo("training");
        Choose("普通のトレーニング");
        Shoot("units");
        BackTo("main_menu");

        OpenEntry("鍛冶屋", "enhance_equip");
        Choose("アイテムで強化");
        See("enhance_item", 0);
        BackTo("enhance_equip");
        Choose("普通の強化");
        Shoot("pieces");
        BackTo("main_menu");

        OpenEntry("大工", "carpenter");
        BackTo("main_menu");
    }

    void SeeBooks() {
        for (const auto& [caption, screen] : {std::pair{"コレクション", "collection"},
                                              {"図鑑", "picture"},
                                              {"戦闘ステータス", "battle_state"},
                                              {"設定", "config"},
                                              {"クレジット", "credit"}}) {
            OpenEntry(caption, screen);
            BackTo("main_menu");
        }
        // Scrolls the side list back up, because OpenEntry only searches downwards and Depart
        // still needs an entry from it.
        for (int drags = 0; drags < 4; ++drags) ScrollMenu(70);
    }

    void SeeFortunes() {
        OpenIcon(GACHA_ICON_X, "gacha");
        Choose("チケット");
        See("gacha_ticket", 0);
        driver_.Tap(160, FIRST_ROW_Y);
        driver_.Tap(160, FIRST_ROW_Y);
        Await("gacha", 400);
        Shoot("cards");
        Choose("次へ");
        Shoot("prizes");
        BackTo("main_menu");
    }

    void SeeIcons() {
        OpenIcon(MAIL_ICON_X, "mail");
        BackTo("main_menu");
        OpenIcon(ACHIEVE_ICON_X, "achieve");
        BackTo("main_menu");
        OpenIcon(ITEM_ICON_X, "item_box");
        BackTo("main_menu");
        OpenIcon(PHOTO_ICON_X, "photo", 90);
        BackTo("main_menu");
    }

    void Depart() {
        OpenEntry("ステージ選択", "stage_select");
        // Choosing a stage and then a part leaves stage_select on top both times, so Await can't
        // tell the steps apart, and the looks are named by state.
        driver_.Tap(160, FIRST_ROW_Y);
        Await("stage_select");
        Shoot("parts");
        Choose("Netランキング");
        See("net_rank", 0);
        BackTo("stage_select");

        driver_.Tap(160, FIRST_ROW_Y);
        Await("stage_select");
        Shoot("departure");
        Choose("部隊変更", 2);
        See("formation", 0);
        // With several sets, the formation's way out reads the same as the departure.
        const std::string depart = SubForm::LT("セット <0>で出発", 1);
        Choose(depart);
        Await("stage_select", 0);
        // Turned off only now, right before the departure, so that the battle opens with the
        // tutorial's talk, which SeeBattle waits for.
        App().user_->flags_[UserData::FLAG_TUTORIAL] = false;
        driver_.TapText(depart, 2);
    }

    void SeeBattle() {
        See("talk", 60);
        // Taps through the tutorial until the game drops it. The limit of 200 keeps a stuck talk
        // from hanging the tour; the wait for the battle below would then fail.
        for (int taps = 0; taps < 200 && App().frmGame_->tutorial_; ++taps) driver_.Tap(160, 90);
        // Column 0 gets buildings 0 to 2 in turn, and columns 1 to 3 get units 0 to 14, each once:
        // row 0 holds 0, 1 and 2, and row 4 holds 12, 13 and 14.
        for (int row = 0; row < 5; ++row) {
            PlaceBuilding(*App().player_->field_, row % 3, 0, row);
            for (int column = 1; column < 4; ++column)
                PlaceUnit(*App().player_->field_, 3 * row + column - 1, column, row);
        }
        See("battle", 600);

        driver_.Tap(GameForm::Layout.back().X + 42, 10);
        See("option");
        Choose("戻る", 2);

        // With no time left the day is over, so the result comes without playing the day to its
        // end.
        App().player_->time_ = 0;
        See("result", 300);
        Choose("次へ");
        See("stage_clear");
        Choose("次のステージへ", 2);

        Await("battle", 200);
        // Forces the defeat instead of waiting for one. It is a state of the battle form and not a
        // screen of its own, hence the named look.
        App().frmGame_->ChangeState(GameForm::STATE_GAMEOVER);
        driver_.Wait(100);
        Shoot("lost");
        driver_.TapText("満タンでコンテニュー", 2);
        See("reward_ad");
    }

    void Report() {
        // Relies on TYPE_NET_RANK being the last type; one numbered after it would go unchecked.
        for (int type = 0; type <= SubForm::TYPE_NET_RANK; ++type) {
            const std::string name(SubForm::TypeName(type));
            // The boot's advertisement has no unit id, and so nothing to show.
            if (name.empty() || type == SubForm::TYPE_INTERSTITIAL_AD) continue;
            if (!seen_.contains(name)) problems_.insert(name + " was never shown");
        }
        // Caught errors are fetched only here, at the end, so they name no screen of the tour.
        for (const std::string& error : driver_.TakeErrors()) problems_.insert("the host caught an error in " + error);
        if (problems_.empty()) return;
        std::string message = "the tour in " + suffix_ + " found problems:";
        for (const std::string& problem : problems_) message += "\n  " + problem;
        throw std::runtime_error(message);
    }

    Driver& driver_;
    std::filesystem::path folder_;
    std::string suffix_;
    // Being sets, these two drop repeats: a problem seen on several looks under one name is listed
    // once.
    std::set<std::string> seen_;
    std::set<std::string> problems_;
};

}  // namespace

void RunTour(Driver& driver, const std::string& folder, const std::string& suffix) {
    Tour(driver, folder, suffix).Run();
}

}  // namespace kabbit::playtest
