#pragma once

#include <map>
#include <string>

#include "pack/art/Arguments.h"
#include "pack/art/Palette.h"
#include "pack/art/Picture.h"

namespace kabbit::pack {

/// The named pictures that a source file can see, and the part of the art language that makes new ones.
/// Faults in the text throw std::invalid_argument.
class Studio {
public:
    explicit Studio(const Palette& palette) : palette_(&palette) { pictures_["none"] = {}; }

    void Define(const std::string& name, Picture picture);

    /// The picture that a word like "(body+hat@0,-12):outline" describes.
    Picture Evaluate(const std::string& expression) const;

    /// Applies one modifier ("rot=45", "green>red"), or each of several.
    Picture Modify(const Picture& picture, const std::string& modifier) const;
    Picture Modify(Picture picture, const Words& modifiers) const;

    /// Carries out one drawing statement.
    void Draw(Picture& canvas, const std::string& verb, Arguments& arguments) const;

private:
    Picture ReadSum(const std::string& text, size_t& at) const;
    Picture ReadTerm(const std::string& text, size_t& at) const;
    Picture Shape(const std::string& verb, Arguments& arguments) const;

    const Palette* palette_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace kabbit::pack
