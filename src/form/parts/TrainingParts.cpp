/*
 * Draws the unit at the left of a row, and runs a title whose box widens before its text appears
 * letter by letter. Update moves the frame on by one per call and changes the stage, while Draw
 * only reads them, so the speed depends on how often Update runs.
 */
#include "form/parts/TrainingParts.h"

#include "data/FighterModel.h"
#include "form/SubForm.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "library/graph/Graph.h"
#include "library/util/Utf8.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr std::string_view ReturnText = "トレーニングから帰ってきました";
constexpr int GROW_FRAMES = 12;
constexpr int FRAMES_PER_CHARACTER = 2;
constexpr int TITLE_SIZE = 10;

}  // namespace

void DrawUnitAndName(Graphics& g, const FighterModel& unit, float nameY) {
    unit.DrawSample(g, UNIT_TEXT_LEFT / 2, StandardList::ROW_HEIGHT - 2, 0, 1);
    DrawLabel(g, UNIT_TEXT_SIZE, unit.Name(), UNIT_TEXT_LEFT, nameY);
}

ReturnTitle::ReturnTitle() : text_(MyFormBase::LT(ReturnText)) {}

bool ReturnTitle::Update(bool skip) {
    AppData& app = AppData::GetInstance();
    ++frame_;
    // One skip ends one stage: the else below keeps the same call from passing through Typing as
    // well.
    if (step_ == Step::Growing && (frame_ > GROW_FRAMES || skip)) {
        app.PlaySe(R::Sound::SND_SE_SELECT_3);
        step_ = Step::Typing;
        frame_ = 0;
    } else if (step_ == Step::Typing) {
        if (frame_ % FRAMES_PER_CHARACTER == 0) app.PlaySe(R::Sound::SND_SE_SELECT_3);
        // Fifteen characters end at frame 32, the first whose half is above 15.
        if (frame_ / FRAMES_PER_CHARACTER > Utf8::Length(text_) || skip) step_ = Step::Done;
    }
    return step_ == Step::Done;
}

void ReturnTitle::Draw(Graphics& g, float x, float bottom, int w, int h) const {
    const auto content = [&](float boxW, float boxH) {
        if (step_ == Step::Growing) return;
        const int shown = step_ == Step::Typing ? frame_ / FRAMES_PER_CHARACTER : Utf8::Length(text_);
        // Centred by the width of the whole text, so the start stays put while characters are
        // added.
        DrawLabel(g, TITLE_SIZE, Utf8::Substring(text_, 0, shown), (boxW - Lib::StringWidth(g, TITLE_SIZE, text_)) / 2,
                  boxH / 2);
    };
    const int width = step_ == Step::Growing ? Graph::Easing(0, w, GROW_FRAMES, frame_, Graph::EASE_OUT) : w;
    SubForm::DrawBox(g, x, bottom, width, h, content, ANCHOR_CENTER | ANCHOR_BOTTOM);
}

}  // namespace kabbit::form
