/*
 * Sets up a small application that runs the form manager, the game view and one scripted form on a
 * headless host. The constructor launches it, registers the resources and makes the form current,
 * so a test starts after its first frame. The input helpers then feed an event to the host and
 * step it, so a test can look at the outcome as soon as they return.
 */
#include "support/WidgetFixture.h"

#include "form/FormManager.h"
#include "library/ui/MainBase.h"
#include "main/AppData.h"
#include "main/R.h"
#include "support/GlyphSheet.h"
#include "surface/GameView.h"

namespace kabbit {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

// The host is as large as the base size set in OnCreate, so an input position is also a game
// pixel.
platform::HeadlessOptions OneToOne() {
    platform::HeadlessOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    return options;
}

class FormsOnly final : public MainBase {
public:
    FormsOnly() { Init(*this); }

    void OnCreate() override {
        FormManager::GetInstance().Init();
        GameView::GetInstance().Init();
        GameView::GetInstance().SetBaseSize(WIDTH, HEIGHT);
    }
    void OnUpdate() override { FormManager::GetInstance().Update(); }
    void OnDraw() override { FormManager::GetInstance().Draw(); }
    std::int64_t NextUpdateDue() const override { return 0; }
};

}  // namespace

bool ScriptedForm::Update() {
    MyFormBase::Update();
    // An unset hook is skipped, since calling an empty std::function throws.
    if (onUpdate) onUpdate();
    return true;
}

void ScriptedForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (onDraw) onDraw(g);
}

WidgetFixture::WidgetFixture() : HostFixture(OneToOne()) {
    host.Launch(std::make_unique<FormsOnly>());
    AppData::GetInstance().InitSystemData();
    R::Com::SetRes(GlyphSheet::Folder());
    R::Window::SetRes(GlyphSheet::Folder());
    // An index line holds the id, a tab and the file name, which ties the button sound to the tone
    // added below.
    AddAsset("Data/sound/snd.inf", std::to_string(R::Sound::SND_SE_BUTTON05) + "\tpress.wav");
    AddAsset("Data/sound/press.wav", Samples::Wav(0.01));
    R::Sound::SetRes(std::make_shared<ResourceManager>("sound"));

    form = std::make_shared<ScriptedForm>();
    FormManager::GetInstance().ChangeCurrentForm(form);
    host.Step();
}

WidgetFixture::~WidgetFixture() {
    // The resources are static and would otherwise outlive this fixture and reach the next test.
    R::RES::resources_ = {};
}

void WidgetFixture::Show(std::function<void(Graphics&)> draw) {
    form->onDraw = std::move(draw);
    host.Step();
}

void WidgetFixture::Press(float x, float y) {
    // The position is kept for Release, which takes none and lets go where the last press or drag
    // ended.
    host.Events().SetMouseButton(x_ = x, y_ = y, true);
    host.Step();
}

void WidgetFixture::DragTo(float x, float y) {
    host.Events().MoveMouse(x_ = x, y_ = y);
    host.Step();
}

void WidgetFixture::Release() {
    host.Events().SetMouseButton(x_, y_, false);
    host.Step();
}

void WidgetFixture::Tap(float x, float y) {
    Press(x, y);
    Release();
}

void WidgetFixture::TapKey(platform::Key key) {
    // Both events are queued before a frame runs; two frames then follow, one for each.
    host.Events().SetKey(key, true);
    host.Events().SetKey(key, false);
    host.Step(2);
}

}  // namespace kabbit
