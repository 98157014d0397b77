/*
 * Shows a notice with the app version and two lines of news, and remembers once the player has
 * closed it. The button is set up in InitInfo and everything is painted in DrawInfo; that button
 * is the only input.
 */
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int WIDTH = 280;
constexpr int HEIGHT = 120;
constexpr int TITLE_HEIGHT = 20;
constexpr int INSET = 8;
constexpr int FONT_SIZE = 8;
constexpr int LINE_STEP = 14;

// y runs on across the paragraphs, so one that wraps pushes the next down: unwrapped, they start
// at 8, 22 and 36. The box doesn't grow with the text. With its height of 120 an eighth line at
// 106 still fits, while a ninth would start at 120.
void DrawNotice(Graphics& g, float w) {
    g.SetColor(colors::WHITE);
    int y = INSET;
    for (const std::string& paragraph : {"Ver" + ToText(AppData::APPLI_VERSION), SubForm::LT("・ショップに新商品追加"),
                                         SubForm::LT("・アイテムの種類が増えました")}) {
        for (const std::string& line : Lib::GetTextBlock(g, FONT_SIZE, paragraph, w - 2 * INSET)) {
            Lib::DrawString(g, FONT_SIZE, line, INSET, y);
            y += LINE_STEP;
        }
    }
}

/// What is new in this version. It comes back at every start until the player has closed it.
class InfoScreen : public SubForm {
public:
    InfoScreen() : SubForm(TYPE_INFO) { SetProcess(&InfoScreen::InitInfo, nullptr, &InfoScreen::DrawInfo); }

private:
    void InitInfo() {
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) {
            // The flag keeps its older name: saves that have it set have seen this notice.
            S::System::Int::SetVer111Info(1);
            // The save must come after the flag is set, or it would store the old value.
            apdat_->SaveSystem();
            Pop();
        });
    }

    void DrawInfo(Graphics& g) {
        const RectF box = DrawBox(
            g, view_->GameWidth / 2, view_->GameHeight / 2, WIDTH, HEIGHT, [&g](float w, float) { DrawNotice(g, w); },
            CENTRED);
        const auto drawTitle = [&g](float, float h) { DrawLabel(g, 12, "お知らせ", INSET, h / 2); };
        DrawBoxAbove(g, {box.X, box.Y, WIDTH, HEIGHT}, 2, TITLE_HEIGHT, drawTitle);
        DrawButtonBelow(g, *button_, box, 3);
    }

    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateInfo() {
    return std::make_shared<InfoScreen>();
}

}  // namespace kabbit::form
