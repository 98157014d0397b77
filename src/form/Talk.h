#pragma once

#include <span>
#include <string>
#include <vector>

#include "Fwd.h"

namespace kabbit::form {

/// The faces that can speak.
inline constexpr int TALK_YURANE_TALK = 0;
inline constexpr int TALK_YURANE_SMILE = 1;
inline constexpr int TALK_YURANE_CRY = 2;
inline constexpr int TALK_KABBIT = 3;

/// One page of dialogue.
struct TalkText {
    /// Translates the lines, so make a page when it is about to be shown.
    TalkText(int charId, std::vector<std::string> text);

    /// The speaker's face; null for an unknown speaker.
    library::ui::Motion* Motion() const;

    int char_;
    std::vector<std::string> text_;
};

/// A typewriter that runs through pages of dialogue, a few lines at a time.
class TalkObj {
public:
    /// `talk` needs at least one page.
    explicit TalkObj(std::vector<TalkText> talk, int showMax = 2);

    const TalkText& Talk() const { return talk_.at(page_); }
    /// The visible lines are fully typed.
    bool IsEnd() const { return pos_ >= VisibleLength(); }
    /// 1 while the speaker's mouth is open.
    int CharFrame() const { return charFrame_; }

    /// Types one character, or moves on when `isNext` and there is none left. False once the dialogue is over.
    bool Update(bool isNext);
    void Draw(Graphics& g, int size, float x, float y, int lineSpace) const;

private:
    std::span<const std::string> VisibleLines() const;
    int VisibleLength() const;

    std::vector<TalkText> talk_;
    int showMax_;
    int page_ = 0;
    int line_ = 0;  ///< The first visible line.
    int pos_ = 0;   ///< Characters typed of the visible lines.
    int charFrame_ = 0;
    bool ended_ = false;
};

/// Draws the dialogue box, as wide as the game, and returns its rectangle. `loopCounter` blinks the end arrow.
RectF DrawTalkBox(Graphics& g, const TalkObj& talkObj, float posX, float posY, int loopCounter, bool showEnd);

}  // namespace kabbit::form
