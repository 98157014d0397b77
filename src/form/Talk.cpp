/*
 * Runs a dialogue and draws it in a box with the speaker's face on the left. Update moves the
 * typing position, the first visible line and the page, and Draw and DrawTalkBox only read that
 * state, so the owner calls Update once per tick and may draw as often as it likes. VisibleLines
 * is the one place that decides which lines count, for typing, drawing and the end test alike.
 */
#include "form/Talk.h"

#include <algorithm>

#include "form/SubForm.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Utf8.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BOX_HEIGHT = 32;
constexpr int FACE_MARGIN = 2;
constexpr int FACE_SIZE = BOX_HEIGHT - 2 * FACE_MARGIN;
constexpr int TEXT_LEFT = FACE_MARGIN + FACE_SIZE + 4;
constexpr int TEXT_MARGIN_RIGHT = 6;
constexpr int FONT_SIZE = 11;
constexpr int LINE_SPACE = 3;
constexpr int BLINK_FRAMES = 20;

void DrawFace(Graphics& g, const TalkObj& talkObj, float w, float h) {
    g.SetColor(96, 96, 96);
    g.FillRect(0, 0, w, h);
    const Motion* face = talkObj.Talk().Motion();
    // An unknown speaker leaves just the grey square.
    if (!face) return;
    Lib::PushClip(g, 0, 0, w, h);
    // The modulo keeps a face with a single picture on frame 0 while the mouth flag flips. The
    // clip cuts off what reaches past the square, as the face is drawn two pixels higher.
    face->Draw(g, 0, -2, talkObj.CharFrame() % face->Length());
    Lib::PopClip(g);
}

}  // namespace

TalkText::TalkText(int charId, std::vector<std::string> text) : char_(charId), text_(std::move(text)) {
    for (std::string& line : text_) line = MyFormBase::LT(line);
}

Motion* TalkText::Motion() const {
    switch (char_) {
    case TALK_YURANE_TALK: return &R::Yurane::FaceTalk();
    case TALK_YURANE_SMILE: return &R::Yurane::FaceSmile();
    case TALK_YURANE_CRY: return &R::Yurane::FaceCry();
    case TALK_KABBIT: return &R::Yurane::TalkKabbit();
    default: return nullptr;
    }
}

TalkObj::TalkObj(std::vector<TalkText> talk, int showMax) : talk_(std::move(talk)), showMax_(showMax) {}

std::span<const std::string> TalkObj::VisibleLines() const {
    const auto rest = std::span(Talk().text_).subspan(line_);
    // The last group may be shorter: five lines shown two at a time give groups of 2, 2 and 1.
    return rest.first(std::min<std::size_t>(showMax_, rest.size()));
}

int TalkObj::VisibleLength() const {
    int length = 0;
    for (const std::string& line : VisibleLines()) length += Utf8::Length(line);
    return length;
}

bool TalkObj::Update(bool isNext) {
    if (ended_) return false;
    // The mouth changes on every second character.
    if (++pos_ % 2 == 0) charFrame_ ^= 1;
    const int length = VisibleLength();
    if (pos_ <= length) return true;

    // Typing is complete, so the mouth closes and the position is pulled back to the length.
    // Without that it would grow on each idle tick. A press of next during typing has no effect,
    // as the method returns before it looks at isNext.
    charFrame_ = 0;
    pos_ = length;
    if (!isNext) return true;

    const int lineCount = static_cast<int>(Talk().text_.size());
    if (line_ + showMax_ < lineCount) {
        line_ += showMax_;
    } else if (page_ + 1 < std::ssize(talk_)) {
        ++page_;
        line_ = 0;
    } else {
        // The prayer keeps the box on screen, showing the last line.
        line_ = std::max(0, lineCount - 1);
        // The position keeps the length of the whole last group, which is at least that of its
        // last line, so the line stays fully typed and IsEnd stays true.
        ended_ = true;
        return false;
    }
    pos_ = 0;
    return true;
}

void TalkObj::Draw(Graphics& g, int size, float x, float y, int lineSpace) const {
    g.SetColor(255, 255, 255);
    // The typed count is used up line by line: with 12 typed and lines of 8 and 10 characters, the
    // first is complete and the second shows 4.
    int remaining = pos_;
    for (const std::string& line : VisibleLines()) {
        if (remaining <= 0) break;
        Lib::DrawString(g, size, Utf8::Substring(line, 0, remaining), x, y, ANCHOR_LEFT);
        remaining -= Utf8::Length(line);
        y += size + lineSpace;
    }
}

RectF DrawTalkBox(Graphics& g, const TalkObj& talkObj, float posX, float posY, int loopCounter, bool showEnd) {
    const auto face = [&](float w, float h) { DrawFace(g, talkObj, w, h); };
    const auto text = [&](float w, float h) {
        // Two lines need 1 + 11 + 3 + 11 = 26 pixels of the 28 available, so a larger font or a
        // third line needs a higher box.
        talkObj.Draw(g, FONT_SIZE, 0, 1, LINE_SPACE);
        if (showEnd && talkObj.IsEnd() && loopCounter / BLINK_FRAMES % 2 == 0) {
            Lib::DrawMotion(g, R::Com::TalkEndArrow(), w - 2, h - 2, 0, Motion::ALL_LAYERS,
                            ANCHOR_RIGHT | ANCHOR_BOTTOM);
        }
    };
    const auto content = [&](float w, float) {
        Lib::DrawBox(g, FACE_MARGIN, FACE_MARGIN, FACE_SIZE, FACE_SIZE, face);
        Lib::DrawBox(g, TEXT_LEFT, FACE_MARGIN, w - TEXT_LEFT - TEXT_MARGIN_RIGHT, FACE_SIZE, text);
    };
    return SubForm::DrawBox(g, posX, posY, GameView::GetInstance().GameWidth, BOX_HEIGHT, content, ANCHOR_LEFT);
}

}  // namespace kabbit::form
