/*
 * Lists the credits in a scrolling list and opens the web address of a chosen row. The rows are
 * built once when the screen is initialised and handed to the list, which calls back to draw each
 * one. Each update moves the list first and then looks at the selection; headings and rows without
 * an address ignore a press.
 */
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "platform/Host.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_IN_VIEW = 5;
constexpr int ROW_WIDTH = 234;
constexpr int ROW_HEIGHT = 24;
constexpr int ROW_FONT_SIZE = 10;
constexpr int TITLE_HEIGHT = 22;
constexpr int TITLE_FONT_SIZE = 11;
constexpr int SIDE = 4;
constexpr int GAP = 4;

// The views do not own their text. Credits() fills them from string literals, which live as long
// as the program, so rows can be copied freely; text built at run time would need another owner.
struct Credit {
    std::string_view name;
    std::string_view address = {};
    bool isHeading = false;
};

std::vector<Credit> Credits() {
    return {
        {.name = "Program/Graphics", .isHeading = true},
        {"Kabbit Guard オリジナル"},
        {"SDL", "https://www.libsdl.org/"},
        {"FreeType", "https://freetype.org/"},
        {"M+ BITMAP FONTS", "https://mplus-fonts.osdn.jp/"},
        {"WenQuanYi Bitmap Song", "http://wqy.sourceforge.net/"},
        {.name = "BGM", .isHeading = true},
        {"このゲームのためのオリジナル曲"},
        {.name = "SE", .isHeading = true},
        {"このゲームのために合成した効果音"},
        {"OpenAL Soft", "https://openal-soft.org/"},
    };
}

// A row with an address holds two lines: at a height of 24 the name is placed at 6 and the address
// at 24 * 3 / 4 - 1 = 17. Other rows have one line in the middle.
void DrawRow(Graphics& g, const Credit& credit, float h) {
    if (credit.isHeading) {
        DrawLabel(g, 12, credit.name, SIDE, h / 2);
    } else if (credit.address.empty()) {
        DrawLabel(g, ROW_FONT_SIZE, credit.name, SIDE, h / 2);
    } else {
        DrawLabel(g, ROW_FONT_SIZE, credit.name, SIDE, h / 4);
        DrawLabel(g, ROW_FONT_SIZE, credit.address, SIDE, h * 3 / 4 - 1);
    }
}

/// What the game is made of. Choosing a row opens its address, if it has one, in the browser.
class CreditScreen : public SubForm {
public:
    explicit CreditScreen(MenuForm* parent) : SubForm(TYPE_CREDIT, parent) {
        SetProcess(&CreditScreen::InitCredit, &CreditScreen::ProCredit, &CreditScreen::DrawCredit);
    }

private:
    void InitCredit() {
        CreateScrollList(scrollList_, Credits(), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const Credit& credit) {
                DrawRowBox(g, w, h, isSelect);
                DrawRow(g, credit, h);
            });
        scrollList_->SetClipMargin(0, -1, 0, 0);
        CreateBackButton(button_);
    }

    void ProCredit() {
        // The update comes first so that the selection read below belongs to this frame's input.
        // The selected item can be null, so it is tested before its address is read.
        scrollList_->Update();
        const Credit* credit = scrollList_->GetSelectItem();
        if (IsPushSelect() && credit && !credit->address.empty()) platform::CurrentHost().OpenUrl(credit->address);
    }

    void DrawCredit(Graphics& g) {
        const RectF area = CentredListArea(*scrollList_, SlideX());
        DrawBoxAbove(g, area, GAP, TITLE_HEIGHT, [&g](float w, float h) {
            DrawLabel(g, TITLE_FONT_SIZE, "クレジット", SIDE, h / 2);
            DrawLabel(g, TITLE_FONT_SIZE, "URL先に移動できます", w - SIDE, h / 2, ANCHOR_RIGHT);
        });
        DrawListRows(g, *scrollList_, area);
        DrawButtonBelow(g, *button_, area, GAP);
    }

    ScrollListPtr<Credit> scrollList_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateCredit(MenuForm* parent) {
    return std::make_shared<CreditScreen>(parent);
}

}  // namespace kabbit::form
