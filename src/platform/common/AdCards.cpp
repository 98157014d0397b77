/*
 * Answers ad requests with a card drawn from quads and labels. Load only queues a request, and the
 * next Update answers it with a Card, whose Show creates the state of the showing. The Card owns
 * that state and AdCards holds it weakly, so Update and Draw lock it first and stop there if it is
 * gone. Update counts a rewarded card's time before it looks for a close, so a reward due in the
 * same frame still comes first.
 */
#include "platform/common/AdCards.h"

#include <algorithm>
#include <utility>

#include "platform/Input.h"

namespace kabbit::platform {
namespace {

constexpr Color BACKDROP{0.10f, 0.11f, 0.18f};
constexpr Color PANEL{0.24f, 0.26f, 0.38f};
constexpr Color INK{0.98f, 0.95f, 0.86f};
constexpr Color PROGRESS{0.45f, 0.76f, 0.35f};
constexpr ScreenRect PROGRESS_BAR{80, 104, 160, 6};

/// A longer gap between frames means the window was put away, which doesn't count as watching.
constexpr std::int64_t MAX_FRAME_MILLIS = 250;

struct Texts {
    const char* title;
    const char* beforeSeconds;
    const char* afterSeconds;
    const char* earned;
    const char* close;
};

Texts TextsFor(SystemLanguage language) {
    if (language == SystemLanguage::Japanese) return {"広告", "報酬まであと", "秒", "報酬を獲得しました", "閉じる"};
    if (language == SystemLanguage::TraditionalChinese) return {"廣告", "", "秒後獲得獎勵", "已獲得獎勵", "關閉"};
    return {"Advertisement", "Reward in ", " s", "Reward earned", "Close"};
}

/// The first finger or else the mouse.
struct Pointer {
    float x, y;
    bool pressed, released;
};

// A finger that is merely held or moving gives a position, but neither a press nor a release.
Pointer PointerOf(const Input& input) {
    if (const auto& touch = input.touch) {
        return {touch->x, touch->y, touch->phase == TouchPhase::Began, touch->phase == TouchPhase::Ended};
    }
    return {input.mouseX, input.mouseY, input.mouse.pressed, input.mouse.released};
}

}  // namespace

class AdCards::Card : public Advertisement {
public:
    Card(AdCards& owner, AdKind kind) : owner_(owner), kind_(kind) {}

    bool CanShow() const override { return !used_; }

    void Show(AdEvents events) override {
        // Being refused because of another card leaves used_ false, so this one can still be shown
        // later.
        if (used_ || owner_.IsShowing()) {
            if (events.failed) events.failed(used_ ? "it has been shown already" : "another one is showing");
            return;
        }
        // All state is in place before the events run, so a handler already finds IsShowing true.
        used_ = true;
        showing_ = std::make_shared<Showing>(Showing{kind_, events});
        owner_.showing_ = showing_;
        if (events.opened) events.opened();
        if (events.impression) events.impression();
    }

private:
    AdCards& owner_;
    AdKind kind_;
    bool used_ = false;
    std::shared_ptr<Showing> showing_;
};

AdCards::AdCards(Renderer& renderer, Typeface& typeface, SystemLanguage language)
    : renderer_(renderer), typeface_(typeface), language_(language) {}

void AdCards::Load(AdKind kind, const std::string& adUnitId, LoadCallback done) {
    // A missing id is queued too, so that done is called from Update in either case and never from
    // inside Load.
    loads_.push_back({kind, !adUnitId.empty(), std::move(done)});
}

void AdCards::Update(const Input& input, std::int64_t nowMillis) {
    // The time is recorded even with no card up, so a new card doesn't count what went before it.
    // A gap of 3000 ms counts as 250.
    const auto frameMillis = std::min(nowMillis - std::exchange(lastUpdateMillis_, nowMillis), MAX_FRAME_MILLIS);
    awaitingRelease_ = awaitingRelease_ && (input[Key::Escape].held || input.mouse.held || input.touch);
    // Loads come first, so a card shown from a load callback is worked in this same frame.
    FinishLoads();
    // This pointer keeps the state alive to the end of the method, even if a handler destroys the
    // advertisement.
    const auto showing = showing_.lock();
    if (!showing) return;

    if (showing->kind == AdKind::Rewarded && showing->elapsedMillis < REWARD_MILLIS) {
        // The cap makes the equality below true in exactly one frame: 4990 + 16 becomes 5000, and
        // the condition above keeps later frames out.
        showing->elapsedMillis = std::min(showing->elapsedMillis + static_cast<int>(frameMillis), REWARD_MILLIS);
        if (showing->elapsedMillis == REWARD_MILLIS && showing->events.rewarded)
            showing->events.rewarded({"reward", 1});
    }
    if (WantsClose(*showing, input)) {
        // Cleared before the closed event, so that its handler finds no card showing and can show
        // another.
        showing_.reset();
        awaitingRelease_ = true;
        if (showing->events.closed) showing->events.closed();
    }
}

void AdCards::Reset() {
    loads_.clear();
    showing_.reset();
    awaitingRelease_ = false;
}

void AdCards::FinishLoads() {
    // The queue is emptied before the callbacks run, so a load requested by one of them waits for
    // the next Update and doesn't disturb this loop.
    for (const PendingLoad& load : std::exchange(loads_, {})) {
        if (load.hasId) {
            load.done(std::make_unique<Card>(*this, load.kind), "");
        } else {
            load.done(nullptr, "no ad unit is set");
        }
    }
}

bool AdCards::WantsClose(Showing& showing, const Input& input) const {
    const Pointer pointer = PointerOf(input);
    const ScreenRect button = ToScreen(CLOSE_BUTTON);
    const bool inside = pointer.x >= button.x && pointer.x < button.x + button.width && pointer.y >= button.y &&
                        pointer.y < button.y + button.height;
    // Remembers where the last press began. Sliding onto the button from elsewhere doesn't close
    // the card, and neither does letting go of a press made before it appeared.
    if (pointer.pressed) showing.closePressed = inside;
    return input[Key::Escape].pressed || (pointer.released && inside && showing.closePressed);
}

void AdCards::Draw() {
    const auto showing = showing_.lock();
    if (!showing) return;
    const Texts texts = TextsFor(language_);
    Fill({0, 0, 1.0f * renderer_.ScreenWidth(), 1.0f * renderer_.ScreenHeight()}, BACKDROP);
    DrawCentered(texts.title, 40, 24, INK);

    if (showing->kind == AdKind::Rewarded) {
        // Rounds up, so that 0 comes only with the reward: 4001 ms left shows 5, and 1 ms still
        // shows 1.
        const int secondsLeft = (REWARD_MILLIS - showing->elapsedMillis + 999) / 1000;
        const std::string countdown = texts.beforeSeconds + std::to_string(secondsLeft) + texts.afterSeconds;
        DrawCentered(secondsLeft > 0 ? countdown : texts.earned, 86, 12, secondsLeft > 0 ? INK : PROGRESS);
        ScreenRect bar = ToScreen(PROGRESS_BAR);
        Fill(bar, PANEL);
        // At 2500 ms the bar covers 80 of its 160 page units.
        bar.width *= static_cast<float>(showing->elapsedMillis) / REWARD_MILLIS;
        Fill(bar, PROGRESS);
    }
    Fill(ToScreen(CLOSE_BUTTON), PANEL);
    DrawCentered(texts.close, CLOSE_BUTTON.y + 4, 12, INK);
}

float AdCards::PageScale() const {
    // The smaller ratio keeps the whole page in view: a screen of 1280 by 800 gives 4 rather than
    // 4.44, and leaves 40 pixels free above and below.
    return std::min(renderer_.ScreenWidth() / PAGE_WIDTH, renderer_.ScreenHeight() / PAGE_HEIGHT);
}

ScreenRect AdCards::ToScreen(const ScreenRect& onPage) const {
    const float scale = PageScale();
    // Offsets are taken from the centre, which keeps the page centred: at 1280 by 720, x = 120
    // becomes 640 - 40 * 4 = 480.
    return {renderer_.ScreenWidth() / 2.0f + (onPage.x - PAGE_WIDTH / 2) * scale,
            renderer_.ScreenHeight() / 2.0f + (onPage.y - PAGE_HEIGHT / 2) * scale, onPage.width * scale,
            onPage.height * scale};
}

void AdCards::Fill(const ScreenRect& onScreen, Color color) {
    renderer_.DrawQuad(Program::Shape, nullptr, QuadOf(onScreen, color));
}

void AdCards::DrawCentered(std::string_view text, float y, int size, Color color) {
    const ScreenRect spot = ToScreen({PAGE_WIDTH / 2, y});
    const int screenSize = static_cast<int>(size * PageScale());
    // Measured at the size it is drawn at, or the text would sit off centre.
    renderer_.DrawLabel(
        {text, &typeface_, screenSize, spot.x - typeface_.Measure(text, screenSize) / 2, spot.y, color});
}

}  // namespace kabbit::platform
