/*
 * Turns lines of text into a list of closures and then runs them against a Driver. The constructor
 * splits each line into words, looks the first one up in a single command table and stores a call
 * whose arguments are already converted, so a bad line fails before the game moves. Run plays the
 * calls in order and asks for caught errors after each. Both phases go through AtLine, which puts
 * the script's name and the line number in front of a failure. The same table also yields the help
 * text.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "library/util/NumberText.h"
#include "playtest/AdvancedSave.h"
#include "playtest/Driver.h"

namespace kabbit::playtest {
namespace {

using Action = std::function<void(Driver&)>;
using Words = std::vector<std::string>;

/// In the order of `platform::Key`.
constexpr std::array<std::string_view, platform::KEY_COUNT> KEY_NAMES{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "up", "down", "left", "right", "return", "escape"};

// Any run of white space separates two words, so a blank line gives an empty list and an argument
// can't contain a space.
Words SplitWords(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

float Pixels(const std::string& word) {
    const float pixels = ParseNumber<float>(word);
    // The range is tested in the positive and then negated so that NaN, which fails both
    // comparisons, is rejected as well.
    if (!(pixels > -10'000 && pixels < 10'000)) throw std::runtime_error(word + " is nowhere near the screen");
    return pixels;
}

int Frames(const std::string& word) {
    const int frames = ParseNumber<int>(word);
    if (frames < 0) throw std::runtime_error("a number of frames can't be negative");
    return frames;
}

platform::Key KeyNamed(const std::string& name) {
    const auto found = std::find(KEY_NAMES.begin(), KEY_NAMES.end(), name);
    if (found == KEY_NAMES.end()) throw std::runtime_error("no key is called " + name);
    // The position in KEY_NAMES becomes the enum value, so "up", which follows the ten digits, is
    // key 10. Reordering either list alone would strike the wrong keys.
    return static_cast<platform::Key>(found - KEY_NAMES.begin());
}

void ExpectScreen(Driver& driver, const std::string& screen, int patience) {
    if (!driver.WaitFor(screen, patience)) {
        throw std::runtime_error("expected " + screen + ", but the top screen is " + driver.Screen());
    }
}

/// A call with its arguments already parsed.
template <class Function, class... Arguments>
Action Call(Function function, Arguments... arguments) {
    // Captures by copy, because the call runs long after the words it was parsed from are gone.
    // std::invoke lets the function be a member of Driver as well as a free function that takes
    // the driver first.
    return [=](Driver& driver) { std::invoke(function, driver, arguments...); };
}

// The usage text doubles as the grammar: its word count is the count a line must have. An entry's
// parse may therefore index up to its last argument without a check of its own.
struct Command {
    /// The name, then a word for each argument.
    const char* usage;
    const char* help;
    Action (*parse)(const Words& words);
};

constexpr Command COMMANDS[] = {
    {"wait N", "run N frames", [](const Words& w) { return Call(&Driver::Wait, Frames(w[1])); }},
    {"tap X Y", "press and release", [](const Words& w) { return Call(&Driver::Tap, Pixels(w[1]), Pixels(w[2])); }},
    {"hold X Y N", "press for N frames",
     [](const Words& w) { return Call(&Driver::Hold, Pixels(w[1]), Pixels(w[2]), Frames(w[3])); }},
    {"drag X1 Y1 X2 Y2 N", "press, move for N frames, release",
     [](const Words& w) {
         return Call(&Driver::Drag, Pixels(w[1]), Pixels(w[2]), Pixels(w[3]), Pixels(w[4]), Frames(w[5]));
     }},
    {"key NAME", "strike 0 to 9, up, down, left, right, return or escape",
     [](const Words& w) { return Call(&Driver::Key, KeyNamed(w[1])); }},
    {"clock SECONDS", "move the wall clock",
     [](const Words& w) { return Call(&Driver::Clock, ParseNumber<int>(w[1])); }},
    {"shot FILE.png", "save the next frame", [](const Words& w) { return Call(&Driver::Shot, w[1]); }},
    {"expect SCREEN", "fail unless this screen is on top, as in title, main_menu or battle",
     [](const Words& w) { return Call(ExpectScreen, w[1], 0); }},
    {"until SCREEN N", "run until it is on top; fail after N frames",
     [](const Words& w) { return Call(ExpectScreen, w[1], Frames(w[2])); }},
    {"advanced-save", "turn the save into one from late in the game; for before the main menu opens",
     [](const Words&) -> Action { return [](Driver&) { MakeAdvancedSave(); }; }},
    {"restart", "quit and start again on the same saves", [](const Words&) { return Call(&Driver::Restart); }},
};

// Needs at least one word; the constructor skips empty lines before it calls this.
Action Parse(const Words& words) {
    for (const Command& command : COMMANDS) {
        const Words usage = SplitWords(command.usage);
        if (usage[0] != words[0]) continue;
        // "drag X1 Y1 X2 Y2 N" has six words, so a drag line that leaves out the frames has five
        // and is answered with the usage.
        if (usage.size() != words.size()) throw std::runtime_error(std::string("usage: ") + command.usage);
        return command.parse(words);
    }
    throw std::runtime_error("no command is called " + words[0]);
}

void ThrowOnCaughtErrors(Driver& driver) {
    const auto errors = driver.TakeErrors();
    if (!errors.empty()) throw std::runtime_error("the host caught an error in " + errors.front());
}

}  // namespace

std::string Script::Reference() {
    constexpr std::size_t HELP_COLUMN = 24;
    std::string text = "Commands, one a line, in game pixels and frames:\n";
    for (const Command& command : COMMANDS) {
        std::string usage = std::string("  ") + command.usage;
        // resize pads a short usage but would also cut a long one. The longest now, that of drag,
        // takes 20 of the 24 columns with its indent.
        usage.resize(HELP_COLUMN, ' ');
        text += usage + command.help + "\n";
    }
    return text;
}

Script::Script(std::string name, std::string_view text) : name_(std::move(name)) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // Without a `#`, find returns npos and substr keeps the whole line. Blank and comment
        // lines still raise the number, so messages match the text as an editor counts it.
        const Words words = SplitWords(line.substr(0, line.find('#')));
        if (!words.empty()) AtLine(number, [&] { steps_.push_back({number, Parse(words)}); });
    }
}

void Script::Run(Driver& driver) const {
    for (const Step& step : steps_) {
        AtLine(step.line, [&] {
            step.action(driver);
            // Checked after each step, so that an error is blamed on the line that was running
            // when it was caught.
            ThrowOnCaughtErrors(driver);
        });
    }
    // Errors that come up while quitting belong to no step, so they are reported without a line.
    driver.Quit();
    ThrowOnCaughtErrors(driver);
}

void Script::AtLine(int line, const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(name_ + ":" + std::to_string(line) + ": " + error.what());
    }
}

}  // namespace kabbit::playtest
