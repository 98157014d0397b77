/*
 * Expands variables and sums inside script text. Substitute copies plain characters, replaces
 * "$name" by the variable's text and works out what stands between braces. The Calculator does the
 * sums by recursive descent, with Sum calling Product, Product calling Factor, and Factor
 * returning to Sum for parentheses, all moving one shared position. Bad input throws
 * std::invalid_argument.
 */
#include "pack/art/Arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "pack/art/Arguments.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

const std::string& Lookup(const Variables& variables, const std::string& name) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::invalid_argument("unknown variable " + Quoted(name));
    return found->second;
}

// Advances the caller's position past the name. At the end of the string the index yields a null
// character, which is no name character, so the scan stops there.
std::string ReadName(const std::string& text, size_t& at) {
    const size_t start = at;
    while (IsNameCharacter(text[at])) ++at;
    return text.substr(start, at - start);
}

class Calculator {
public:
    Calculator(std::string text, const Variables& variables) : text_(std::move(text)), variables_(variables) {
        // With blanks and dollar signs gone, "$x + 1" and "x+1" are the same sum, and the parser
        // need not skip anything.
        std::erase(text_, ' ');
        std::erase(text_, '$');
    }

    float Result() {
        const float value = Sum();
        // Leftover characters are an error, and so is an infinite result or a NaN, as from a
        // division by zero.
        Require(at_ == text_.size() && std::isfinite(value));
        return value;
    }

private:
    void Require(bool condition) const {
        if (!condition) throw std::invalid_argument("cannot work out " + Quoted(text_));
    }

    bool Accept(char c) {
        if (text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // The sign is tested but not taken, so Factor reads it as part of the next product: in "5-2*3"
    // the second product is -6 and the sum is -1.
    float Sum() {
        float value = Product();
        while (text_[at_] == '+' || text_[at_] == '-') value += Product();
        return value;
    }

    float Product() {
        float value = Factor();
        for (;;) {
            if (Accept('*')) {
                value *= Factor();
            } else if (Accept('/')) {
                value /= Factor();
            } else if (Accept('%')) {
                // The remainder keeps the sign of the left side: -7 % 3 gives -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    // Signs come before the number is parsed, so they also work in front of names and parentheses.
    float Factor() {
        if (Accept('-')) return -Factor();
        if (Accept('+')) return Factor();
        if (Accept('(')) {
            const float value = Sum();
            Require(Accept(')'));
            return value;
        }
        if (std::isalpha(static_cast<unsigned char>(text_[at_]))) return Named(ReadName(text_, at_));
        float value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        Require(error == std::errc());
        at_ = end - text_.data();
        return value;
    }

    float Named(const std::string& name) {
        // Without a parenthesis the name is a variable. Its text goes through Arguments::Number,
        // which applies the same limits and names the variable in the message.
        if (text_[at_] != '(') return Arguments(name, {Lookup(variables_, name)}).Number();
        // Factor reads the parentheses together with the argument inside. Angles for sin and cos
        // are in degrees.
        const float value = Factor();
        if (name == "sin") return std::sin(Radians(value));
        if (name == "cos") return std::cos(Radians(value));
        if (name == "abs") return std::abs(value);
        Require(name == "floor");
        return std::floor(value);
    }

    std::string text_;
    const Variables& variables_;
    size_t at_ = 0;
};

/// Three decimals at most, and none for a whole number, so that results can be parts of names.
std::string Format(float value) {
    std::array<char, 64> digits{};
    // Adding 0.0f turns a negative zero into a plain one, so the text is "0" and not "-0".
    const float rounded = std::round(value * 1000) / 1000 + 0.0f;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

}  // namespace

// With i set to 3, "BAT_$i" becomes "BAT_3" and "BAT_{i+1}" becomes "BAT_4".
std::string Substitute(const std::string& text, const Variables& variables) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at++];
        if (c == '$') {
            // For "${name}" the dollar sign is dropped and the next turn of the loop handles the
            // brace.
            if (text[at] != '{') out += Lookup(variables, ReadName(text, at));
        } else if (c == '{') {
            const size_t close = text.find('}', at);
            if (close == std::string::npos) throw std::invalid_argument("a '}' is missing");
            const std::string inner = text.substr(at, close - at);
            // An exact variable name inserts its text unchanged, so it need not be a number; other
            // content is calculated.
            out += variables.contains(inner) ? variables.at(inner) : Format(Calculator(inner, variables).Result());
            at = close + 1;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace kabbit::pack
