/*
 * Shows dialogue pages over the form below, passes each tap to the talk object, and closes itself
 * once that object reports there is nothing left.
 */
#include "form/SubForm.h"
#include "form/Talk.h"

namespace kabbit::form {
namespace {

/// Pages of dialogue over the screen below; a tap moves on.
class TalkScreen : public SubForm {
public:
    TalkScreen(int pos, std::vector<TalkText> talk) : SubForm(TYPE_TALK), talkPos_(pos), talkObj_(std::move(talk)) {
        // There is nothing to set up, so no init step is given.
        SetProcess(nullptr, &TalkScreen::ProTalk, &TalkScreen::DrawTalk);
    }

private:
    void ProTalk() {
        // An optional callback, run on every update before the talk moves on.
        if (event_) event_();
        if (!talkObj_.Update(IsPushSelect())) Pop();
    }

    void DrawTalk(Graphics& g) {
        DrawTalkBox(g, talkObj_, 0, talkPos_, loopCounter_, true);
        AddSelectArea(g);
    }

    int talkPos_;
    TalkObj talkObj_;
};

}  // namespace

SubForm::Ptr SubForm::CreateTalk(int pos, std::vector<TalkText> talk) {
    return std::make_shared<TalkScreen>(pos, std::move(talk));
}

SubForm::Ptr SubForm::CreateTalk(int pos, const TalkText& talk) {
    // Wraps the single page so that both overloads share one path.
    return CreateTalk(pos, std::vector{talk});
}

}  // namespace kabbit::form
