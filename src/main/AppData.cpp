/*
 * Starts the application and new games, tells how far the player is in a stage, and loads the
 * resource folders. The position is not kept in AppData's own fields: it is read from the current
 * game container, and the stage is looked up from it in the Xls table. NewGame therefore installs
 * a fresh container before it sets the position, and saves only once the player exists.
 */
#include "main/AppData.h"

#include <cmath>

#include "data/StageData.h"
#include "ext/util/LibRender.h"
#include "form/BootForm.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/notification/Notification.h"
#include "library/ui/Canvas.h"
#include "library/ui/Graphics.h"
#include "library/ui/ResourceManager.h"
#include "library/ui/SoundData.h"
#include "library/util/Teardown.h"
#include "main/R.h"
#include "main/Xls.h"
#include "platform/Host.h"

namespace kabbit::main {
namespace {

// An out_of_range from a sound lookup becomes a runtime_error that names the folder.
void InitSounds(const ResourceManager& sounds) try {
    for (const int id : R::Sound::BGM) sounds.GetSound(id).Init(SoundData::TYPE_BGM, true);
    for (const int id : R::Sound::SE) sounds.GetSound(id).Init(SoundData::TYPE_SE, false);
} catch (const std::out_of_range& error) {
    throw std::runtime_error(std::string("Data/sound: ") + error.what());
}

}  // namespace

const std::array<int, 15> AppData::LoadResourceList = {
    R::RES::BODY,   R::RES::CHIP,    R::RES::COM,       R::RES::EFFECT, R::RES::ENEMY,
    R::RES::FIELD,  R::RES::WINDOW,  R::RES::THUMBNAIL, R::RES::YURANE, R::RES::STAGE,
    R::RES::CASKET, R::RES::TERRAIN, R::RES::MASCOT,    R::RES::AUREN,  R::RES::SOUND,
};

AppData& AppData::GetInstance() {
    static PerRun<AppData> instance;
    return instance.Get([](AppData& app) { app.Init(); });
}

// Defined here because the unique_ptr members need the complete PlayerData and UserData types.
AppData::AppData() = default;
AppData::~AppData() = default;

void AppData::Init() {
    Canvas::GetInstance();
    Notification::GetInstance().Init("00", platform::CurrentHost().GetSettings().productName, "通知");
    frmBoot_ = std::make_shared<BootForm>();
}

StageData& AppData::Stage() const {
    return Xls::StageDataList()[S::Game::Int::StageModelId()];
}

// Days count from zero: in a part of 3 days, day 2 is the last, since 2 + 1 >= 3.
bool AppData::IsLastDay() const {
    return S::Game::Int::Day() + 1 >= Stage().days_.at(S::Game::Int::StageIndex());
}

bool AppData::IsFinalDay() const {
    return S::Game::Int::StageIndex() + 1 == Stage().PartCount() && IsLastDay();
}

void AppData::NewGame(int stageModelId, int stageIndex) {
    // An index outside the stage's parts throws here, before anything is saved or reset.
    Xls::StageDataList()[stageModelId].new_.at(stageIndex) = true;
    user_->equipStocks_.clear();
    SaveSystem();

    // Must precede the setters, or they would write into the previous game's container.
    ResetGameContainer();
    S::Game::Int::SetStageModelId(stageModelId);
    S::Game::Int::SetStageIndex(stageIndex);
    InitGameData();
    player_ = std::make_unique<PlayerData>();
    player_->NewGame();
    SaveGame();
}

void AppData::ResLoad(std::atomic<int>& count) {
    for (const int folder : LoadResourceList) {
        // The slot is still empty on the first load.
        if (const auto& loaded = R::RES::resources_[folder]) loaded->Dispose();
        R::RES::LoadFolder(folder);
        if (folder == R::RES::SOUND) InitSounds(R::Sound::Res());
        // Counted only after success, so it reaches 15 when every folder is open, and a throw
        // leaves it lower.
        ++count;
    }
}

RectF AppData::DrawBox2(Graphics& g, float x, float y, float w, float h, Lib::FuncBox box) {
    g.SetColor(191, 172, 147);
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(241, 232, 216);
    g.DrawRect(x + 1, y + 1, w - 3, h - 3);
    g.SetColor(246, 247, 243);
    g.FillRect(x + 2, y + 2, w - 4, h - 4);
    if (box) {
        // The origin drops fractions, so x = 10.7 draws the content from 10. The content gets the
        // full w and h, frame included.
        Lib::AddPushOrigin(g, std::trunc(x), std::trunc(y));
        box(w, h);
        Lib::PopOrigin(g);
    }
    return {x, y, w, h};
}

}  // namespace kabbit::main
