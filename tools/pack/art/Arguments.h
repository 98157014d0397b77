#pragma once

#include <string>
#include <vector>

#include "pack/art/Picture.h"

namespace kabbit::pack {

using Words = std::vector<std::string>;

/// Takes the arguments of a statement or modifier from left to right.
/// A missing, malformed or surplus one throws std::invalid_argument, which the script turns into a SourceError.
class Arguments {
public:
    Arguments(std::string owner, Words words) : owner_(std::move(owner)), words_(std::move(words)) {}

    bool More() const { return next_ < words_.size(); }
    /// Takes the next word only if it is this one.
    bool Accept(const std::string& word);
    std::string Word();
    Words Rest();
    float Number();
    /// Fractions are rounded, so that computed coordinates can be used as they come.
    int Int();
    int IntOr(int fallback) { return More() ? Int() : fallback; }
    Point NextPoint();
    Box NextBox();
    void Finish() const;

private:
    std::string owner_;
    Words words_;
    size_t next_ = 0;
};

/// The arguments of "name=1,2,3".
Arguments ArgumentsAfter(const std::string& word, size_t separator);

bool IsNameCharacter(char c);
bool IsName(const std::string& text);

}  // namespace kabbit::pack
