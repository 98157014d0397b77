/*
 * Shows the settings as rows with a label, a value and two arrows, and changes them on the spot.
 * One table gives each row its getter, setter and number of values, so drawing and stepping share
 * their code and single out a row only for volume or language. An arrow press runs the row's
 * button handler, which steps the value and writes it through the setter; the next draw reads it
 * back through the getter. The screen keeps no copy of a value.
 */
#include <algorithm>
#include <array>

#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/util/Language.h"
#include "main/AppData.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

namespace Slot = S::System::Int;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 152;
constexpr int ROW_HEIGHT = 20;
constexpr int ROW_GAP = 4;
constexpr int FONT_SIZE = 10;
constexpr int LEFT_ARROW_END = 75;
constexpr int METER_LEFT = 85;
constexpr int METER_WIDTH = WIDTH - 110;
constexpr int METER_HEIGHT = 10;
// Silence at 0 is a level of its own, hence one more than the maximum.
constexpr int LEVELS = AppData::VOLUME_MAX + 1;

// The values index both ConfigList and configLR_, so their order must match the order of the
// table.
enum Row { CONFIG_BGM, CONFIG_SE, CONFIG_TEMP, CONFIG_LINK_SE, CONFIG_LANG, CONFIG_NOTIFY, ROW_COUNT };

struct Setting {
    std::string_view label;
    int (*get)();
    void (*set)(int);
    /// The values run from 0 to one below this, and wrap around.
    int count;
};

constexpr std::array<Setting, ROW_COUNT> ConfigList{{
    {"BGM", Slot::BgmLevel, Slot::SetBgmLevel, LEVELS},
    {"SE", Slot::SeLevel, Slot::SetSeLevel, LEVELS},
    {"危機BGM", Slot::TempoUp, Slot::SetTempoUp, 2},
    {"リンクSE", Slot::LinkSe, Slot::SetLinkSe, 2},
    {"言語", Slot::Language, Slot::SetLanguage, Language::List.size()},
    {"通知", Slot::Notify, Slot::SetNotify, 2},
}};

// Adding the count keeps the remainder from going negative: with two values, old 0 and add -1 give
// (0 - 1 + 2) % 2 = 1. For this, add must not be below -count.
void Step(int row, int add) {
    const Setting& setting = ConfigList.at(row);
    // Read before the setter overwrites it, because the language update takes both the old and the
    // new value.
    const int old = setting.get();
    // A saved value may lie outside the range, and steps from the end that is shown.
    setting.set((std::clamp(old, 0, setting.count - 1) + add + setting.count) % setting.count);
    if (row == CONFIG_BGM) AppData::GetInstance().UpdateBgmVolume();
    if (row == CONFIG_LANG) Lib::UpdateLanguage(old, setting.get());
}

void DrawLevel(Graphics& g, int level, float y) {
    const float top = y - METER_HEIGHT / 2;
    g.SetColor(colors::BLACK);
    g.FillRect(METER_LEFT, top, METER_WIDTH, METER_HEIGHT);
    g.SetColor(colors::WHITE);
    g.DrawRect(METER_LEFT, top, METER_WIDTH - 1, METER_HEIGHT - 1);
    if (level <= 0) return;
    // Multiplying first keeps the integer division from giving 0 for every level below the
    // maximum. At 50 percent the bar is 88 * 50 / 100 = 44 wide, inside a frame of one pixel.
    const int percent = std::min(level, AppData::VOLUME_MAX) * 100 / AppData::VOLUME_MAX;
    g.SetColor(colors::GREEN);
    g.FillRect(METER_LEFT + 1, top + 1, (METER_WIDTH - 2) * percent / 100, METER_HEIGHT - 2);
}

std::string_view ValueText(int row, int value) {
    // A stored index outside the list gives an empty text instead of a read past its end.
    if (row == CONFIG_LANG) return Lib::CheckLength(Language::List, value) ? Language::List[value] : "";
    return value == 1 ? "する" : "しない";
}

/// The settings. A change takes effect at once, and is stored with the next save of the system record.
class ConfigScreen : public SubForm {
public:
    explicit ConfigScreen(MenuForm* parent) : SubForm(TYPE_CONFIG, parent) {
        SetProcess(&ConfigScreen::InitConfig, nullptr, &ConfigScreen::DrawConfig);
    }

private:
    void InitConfig() {
        for (int row = 0; row < ROW_COUNT; ++row) CreateLRButton(configLR_[row], [row](int add) { Step(row, add); });
        CreateBackButton(button_);
    }

    void DrawConfig(Graphics& g) {
        const int x = view_->GameWidth / 2 + SlideX();
        const auto drawRows = [&](float w, float h) {
            // Six rows of 20 and five gaps of 4 make 140, so a height of 152 leaves 6 above and 6
            // below.
            const float top = (h - (ROW_COUNT * (ROW_HEIGHT + ROW_GAP) - ROW_GAP)) / 2;
            for (int row = 0; row < ROW_COUNT; ++row) {
                DrawRow(g, row, w, top + (ROW_HEIGHT + ROW_GAP) * row + ROW_HEIGHT / 2);
            }
        };
        const RectF box = DrawBox(g, x, view_->GameHeight / 2 - 12, WIDTH, HEIGHT, drawRows, CENTRED);
        DrawButtonBelow(g, *button_, box, 3);
    }

    void DrawRow(Graphics& g, int row, float w, float y) {
        const Setting& setting = ConfigList.at(row);
        DrawLabel(g, FONT_SIZE, setting.label, 4, y);
        if (row == CONFIG_BGM || row == CONFIG_SE) {
            DrawLevel(g, setting.get(), y);
        } else {
            DrawLabel(g, FONT_SIZE, ValueText(row, setting.get()), (w + LEFT_ARROW_END) / 2, y, ANCHOR_CENTER);
        }
        UIButton& arrows = *configLR_.at(row);
        arrows.Draw(g, LEFT_ARROW_END, y, UIButton::Click(0, 0).Margin(10, 10, 2, 2), 0, ANCHOR_RIGHT | ANCHOR_MIDDLE);
        arrows.Draw(g, w - 16, y, UIButton::Click(0, 1).Margin(10, 10, 2, 2), 1, ANCHOR_MIDDLE);
    }

    std::array<ButtonPtr, ROW_COUNT> configLR_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateConfig(MenuForm* parent) {
    return std::make_shared<ConfigScreen>(parent);
}

}  // namespace kabbit::form
