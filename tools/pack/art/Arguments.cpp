/*
 * Keeps a cursor over the words of one statement and moves it on as the typed readers take them.
 * The readers build on Word, which throws when nothing is left, and Finish rejects what remains.
 * Messages name the owner given at construction.
 */
#include "pack/art/Arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "pack/art/Transforms.h"

namespace kabbit::pack {

bool Arguments::Accept(const std::string& word) {
    if (!More() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Arguments::Word() {
    if (!More()) throw std::invalid_argument(Quoted(owner_) + " needs more arguments");
    return words_[next_++];
}

Words Arguments::Rest() {
    // Moves the cursor to the end as it copies, so a later Finish passes.
    return {words_.begin() + static_cast<std::ptrdiff_t>(std::exchange(next_, words_.size())), words_.end()};
}

float Arguments::Number() {
    constexpr float LIMIT = 30000;
    const std::string word = Word();
    const char* last = word.data() + word.size();
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The comparison is negated so that "nan", which from_chars accepts, fails as well.
    if (error != std::errc() || end != last || !(std::abs(value) <= LIMIT)) {
        throw std::invalid_argument(Quoted(owner_) + " needs a number where it has " + Quoted(word));
    }
    return value;
}

int Arguments::Int() {
    return Round(Number());
}

Point Arguments::NextPoint() {
    // Braces evaluate from left to right, so x is taken before y; ordinary call arguments would
    // not promise that order.
    return {Int(), Int()};
}

Box Arguments::NextBox() {
    return {Int(), Int(), Int(), Int()};
}

void Arguments::Finish() const {
    if (More()) throw std::invalid_argument(Quoted(owner_) + " has no use for " + Quoted(words_[next_]));
}

Arguments ArgumentsAfter(const std::string& word, size_t separator) {
    // For "name=1,2" and separator 4 the words are "1" and "2". A separator of npos means no
    // arguments, while "name=" gives one empty word.
    return {word, separator < word.size() ? Split(word.substr(separator + 1), ',') : Words()};
}

bool IsNameCharacter(char c) {
    // The cast matters because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsNameCharacter);
}

}  // namespace kabbit::pack
