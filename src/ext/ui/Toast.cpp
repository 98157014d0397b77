/*
 * Ages messages by one per Draw and drops them once past LIFE. Add appends at age 0 and Draw ages
 * before painting, so a message is first painted at age 1 and last at 100.
 */
#include "ext/ui/Toast.h"

#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/util/Teardown.h"
#include "surface/GameView.h"

namespace kabbit::Toast {
namespace {

constexpr int LIFE = 100;
constexpr int OUTLINE_LIFE = 50;
constexpr int RISE = 30;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(255, 30, 30);

PerRun<std::vector<Msg>> msgs_;

void DrawMessage(Graphics& g, const Msg& msg, int x, int y) {
    g.PushAlpha(Graph::Easing(255, 0, LIFE, msg.time_, 0));
    g.SetColor(msg.color_);
    // The outline fades in half the time of the text, on top of the shared alpha.
    const int outline = Graphics::GetColorOfRGB(255, 255, 255, Graph::Easing(255, 0, OUTLINE_LIFE, msg.time_, 0));
    g.DrawStringBold(msg.text_, x, y - Graph::Easing(0, RISE, LIFE, msg.time_, 0), outline, CENTRED);
    g.PopAlpha();
}

}  // namespace

void Add(std::string_view text) {
    msgs_->push_back({std::string(text), TEXT_COLOR});
}

void Draw(Graphics& g) {
    std::vector<Msg>& msgs = *msgs_;
    for (Msg& msg : msgs) ++msg.time_;
    std::erase_if(msgs, [](const Msg& msg) { return msg.time_ > LIFE; });

    const GameView& view = GameView::GetInstance();
    // Newest first, so older messages are painted over newer ones at the same spot.
    for (auto msg = msgs.rbegin(); msg != msgs.rend(); ++msg) {
        DrawMessage(g, *msg, view.GameWidth / 2, view.GameHeight / 2);
    }
}

const std::vector<Msg>& Messages() {
    return *msgs_;
}

}  // namespace kabbit::Toast
