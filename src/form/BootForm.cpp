/*
 * Loads the game on a worker thread while the main loop moves the screen from the notice through
 * waiting and the camera pan to the title. Init prepares what the screen itself needs and then
 * starts LoadAll, which fills the resources, tables and save, and lowers loading_ at its end.
 * Update holds in Waiting until that happens. ChangeStep restarts frame_ for each step, and the
 * drawing code reads it as the animation clock.
 */
#include "form/BootForm.h"

#include <exception>

#include "ad/MobileInterstitialAd.h"
#include "ad/MobileRewardedAd.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "form/FormManager.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "game/Field.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "platform/Host.h"

namespace kabbit::form {
namespace {

constexpr int NOTICE_FRAMES = 100;
/// How far a tap skips the title's entrance ahead.
constexpr int SKIP_FRAMES = 30;

/// Runs a step of the start-up. When it fails the game cannot go on, and ends with the reason.
template <class Step>
void RunOrFail(Step step) {
    // A cancellation is passed on as it is, so that stopping the work is not reported as a failed
    // load.
    try {
        step();
    } catch (const platform::Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        platform::CurrentHost().Fail(std::string("The game could not be loaded: ") + error.what());
    }
}

}  // namespace

bool BootForm::Init() {
    MyFormBase::Init();
    petalManager_ = std::make_unique<PetalManager>();
    // Both loaders count into loadCount_, so the bar's full length is the sum of the two lists.
    loadMax_ = static_cast<int>(AppData::LoadResourceList.size() + Xls::dataList().size());
    // Raised before the worker starts. Set afterwards, it could overwrite the worker's final false
    // and keep Update in Waiting.
    loading_ = true;
    CreateStartButton();
    // The guard is doubled because an exception on the worker does not reach this thread: the
    // outer one covers the two direct loads, the inner one LoadAll.
    RunOrFail([this] {
        R::RES::LoadFolder(R::RES::LOAD);
        apdat_->LoadSystemDefault();
        th_ = platform::Worker([this] { RunOrFail([this] { LoadAll(); }); });
    });
    return true;
}

void BootForm::LoadAll() {
    AppData& app = AppData::GetInstance();
    MobileInterstitialAd::GetInstance().Load();
    MobileRewardedAd::GetInstance().Load();

    formMan_->fpsMax_ = true;
    app.ResLoad(loadCount_);
    Xls::Load(loadCount_);
    ShopData::BuildTypes();
    Field::Layout::Sprites = Lib::GetCopyMotion(R::Field::FieldBase());

    // The save comes last, so that a broken bundle leaves it untouched.
    if (!app.LoadSystem()) app.InitSystemData();
    app.SystemDataInit();
    if (!app.user_) UserData::Create(app.user_);
    app.SaveSystem();
    Lib::UpdateLanguage(-1, -1);
    formMan_->fpsMax_ = false;

    GetNetScore::GetInstance().Start();
    // Must stay the last step, since it lets Update leave Waiting and use what was loaded.
    loading_ = false;
}

void BootForm::CreateStartButton() {
    UIButton& button = CreateButton(button_);
    button.SetSize(100, 20);
    button.Render = [](Graphics& g, float w, float h, int) {
        R::Load::Button().Draw(g, 0, 0);
        g.SetColor(255, 56, 56);
        Lib::DrawString(g, 18, "Start", w / 2, h / 2 - 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
    };
    button.TouchEvent = [this](const UIButton::Value&) {
        Push(SubForm::CreateSceneChange(std::static_pointer_cast<MyFormBase>(shared_from_this()),
                                        SubForm::CreateMainMenu()));
    };
}

bool BootForm::Update() {
    MyFormBase::Update();
    addPetal_ = true;
    switch (processStep_) {
    case Step::Notice:
        if (++adFrame_ < NOTICE_FRAMES) break;
        Push(SubForm::CreateInterstitialAd([this](bool ok) {
            Lib::Log(ok ? "[   ok  : True   ]" : "[   ok  : False   ]");
            ChangeStep(Step::Waiting);
        }));
        return true;
    case Step::Waiting:
        if (IsLoading()) break;
        apdat_->PlayBgm(R::Sound::SND_BGM_TITLE);
        ChangeStep(Step::Pan);
        break;
    case Step::Pan:
        if (++frame_ > PAN_FRAMES || IsPushSelect()) ChangeStep(Step::Title);
        break;
    // A tap on frame 0 leads to 31, just past the logo's 30 frames, so the button starts to fade
    // in.
    case Step::Title: frame_ += IsPushSelect() ? 1 + SKIP_FRAMES : 1; break;
    }
    petalManager_->Update();
    return true;
}

void BootForm::ChangeStep(Step step) {
    processStep_ = step;
    frame_ = 0;
}

void BootForm::Finish() {
    MyFormBase::Finish();
    R::Load::SetRes(nullptr);
}

}  // namespace kabbit::form
