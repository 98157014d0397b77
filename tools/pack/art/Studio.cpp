/*
 * Reads the small language that describes pictures and carries it out. Evaluate parses an
 * expression by recursive descent: ReadSum takes terms from ReadTerm, and both move one shared
 * cursor, `at`, through the text. What follows a term goes to Modify, which finds named modifiers
 * in a table of functions. Statements enter through Draw, which combines the canvas with what
 * Shape makes, and Shape calls Evaluate for operands that are expressions. Names are looked up at
 * once, so a picture must be defined before an expression uses it.
 */
#include "pack/art/Studio.h"

#include <algorithm>

#include "pack/art/Shapes.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

using Modifier = Picture (*)(const Picture& p, Arguments& a, const Palette& palette);

char OneColour(const std::string& word, const Palette& palette) {
    if (word.size() != 1) throw std::invalid_argument(Quoted(word) + " is not one colour");
    return palette.Checked(word)[0];
}

Picture Stepped(const Picture& picture, const Palette& palette, int direction) {
    return Repainted(picture, [&](int, int, Pixel pixel) {
        return pixel.colour == Palette::OUTLINE ? pixel : Pixel{palette.Step(pixel.colour, direction), pixel.alpha};
    });
}

// Expands to a table key and the head of a lambda, whose body follows where the macro is used. The
// lambda captures nothing, which lets it convert to the plain function pointer Modifier.
#define MODIFIER(name) name, []([[maybe_unused]] auto& p, [[maybe_unused]] auto& a, [[maybe_unused]] auto& palette)

// clang-format off
const std::map<std::string, Modifier> MODIFIERS = {
    {MODIFIER("feet") { return p.Placed(-p.Bounds().w / 2, -p.Bounds().h); }},
    {MODIFIER("centre") { return p.Placed(-p.Bounds().w / 2, -p.Bounds().h / 2); }},
    {MODIFIER("topleft") { return p.Placed(0, 0); }},
    {MODIFIER("origin") { const Point at = a.NextPoint(); return p.Placed(-at.x, -at.y); }},
    {MODIFIER("trim") { return p.Trimmed(); }},
    {MODIFIER("crop") { return p.Cropped(a.NextBox()); }},
    {MODIFIER("size") { return p.Cropped({0, 0, a.Int(), a.Int()}); }},
    {MODIFIER("box") { const Point size = a.NextPoint(); return Boxed(p, size.x, size.y); }},
    {MODIFIER("above") {
        // Keeps the rows above the given y: with a top of -20, the argument -8 gives a height of
        // 12, so the last row is -9. A line above the top gives 0, not a negative height.
        const Box box = p.Bounds();
        return p.Cropped({box.x, box.y, box.w, std::max(0, a.Int() - box.y)});
    }},

    {MODIFIER("flip") { return Flipped(p); }},
    {MODIFIER("flipv") { return FlippedVertically(p); }},
    {MODIFIER("mirror") { return Mirrored(p, a.IntOr(0)); }},
    {MODIFIER("mirrorv") { return MirroredVertically(p, a.IntOr(0)); }},
    {MODIFIER("pair") { Picture both = Flipped(p); both.Put(p); return both; }},
    {MODIFIER("rot") { return Rotated(p, a.Number()); }},
    {MODIFIER("scale") { const float x = a.Number(); return Scaled(p, x, a.More() ? a.Number() : x); }},
    {MODIFIER("grow") { const Point by = a.NextPoint(); return Grown(p, by.x, by.y); }},
    {MODIFIER("squash") { const int by = a.Int(); return Grown(p, by, -by); }},
    {MODIFIER("lean") { return Leaned(p, a.Int()); }},
    {MODIFIER("lift") { const int side = a.Int(); return FootLifted(p, side, a.IntOr(3)); }},
    {MODIFIER("wave") {
        // Read in separate statements because C++ does not fix the order in which the arguments of
        // one call are evaluated.
        const float amplitude = a.Number();
        const float phase = a.Number();
        return Waved(p, amplitude, phase, a.More() ? a.Number() : 12);
    }},

    {MODIFIER("outline") { return Outlined(p, a.More() ? OneColour(a.Word(), palette) : Palette::OUTLINE); }},
    {MODIFIER("shade") { return Shaded(p, palette); }},
    {MODIFIER("lighter") { return Stepped(p, palette, 1); }},
    {MODIFIER("darker") { return Stepped(p, palette, -1); }},
    {MODIFIER("fill") { return Masked(Rectangle(p.Bounds(), palette.Checked(a.Word())), p, true); }},
    {MODIFIER("alpha") {
        // Whole-number division turns 50 into 127 and the lowest percentage, 1, into 2. The result
        // replaces the old alpha and is not multiplied with it.
        const auto alpha = static_cast<uint8_t>(std::clamp(a.Int(), 1, 100) * 255 / 100);
        return Repainted(p, [&](int, int, Pixel pixel) { return Pixel{pixel.colour, alpha}; });
    }},
    {MODIFIER("dither") {
        const float share = a.Number() / 100;
        return Repainted(p, [&](int x, int y, Pixel pixel) { return DitherAt(x, y) < share ? pixel : Pixel{}; });
    }},
};
// clang-format on

#undef MODIFIER

/// The text from `at` to the next piece of an expression.
std::string ReadPiece(const std::string& text, size_t& at) {
    // Leaves `at` on the separator that ended the piece, or at the end of the text: in "hat@0,-12"
    // it returns "hat" and stops at 3.
    const size_t start = at;
    at = std::min(text.find_first_of(":@+()", at), text.size());
    return text.substr(start, at - start);
}

std::vector<Point> ReadPoints(Arguments& arguments) {
    std::vector<Point> points = {arguments.NextPoint(), arguments.NextPoint()};
    while (arguments.More()) points.push_back(arguments.NextPoint());
    return points;
}

}  // namespace

void Studio::Define(const std::string& name, Picture picture) {
    if (!IsName(name)) throw std::invalid_argument(Quoted(name) + " cannot name a picture");
    pictures_[name] = std::move(picture);
}

Picture Studio::Evaluate(const std::string& expression) const {
    size_t at = 0;
    Picture picture = ReadSum(expression, at);
    // ReadSum stops at the first character it has no use for, such as the bracket in "hat)", so
    // text left over is a mistake.
    if (at < expression.size()) throw std::invalid_argument("cannot read " + Quoted(expression.substr(at)));
    return picture;
}

Picture Studio::ReadSum(const std::string& text, size_t& at) const {
    // At the end of the text text[at] is a null character, which stops the loop. `at` steps only
    // past a character that was just recognised, so it cannot run beyond the size.
    Picture sum = ReadTerm(text, at);
    while (text[at] == '+') sum.Put(ReadTerm(text, ++at));
    return sum;
}

// Modifiers bind to the nearest term: "body+hat@0,-12" moves the hat alone, "(body+hat)@0,-12"
// moves both. Several in a row apply from left to right.
Picture Studio::ReadTerm(const std::string& text, size_t& at) const {
    Picture picture;
    if (text[at] == '(') {
        picture = ReadSum(text, ++at);
        if (text[at] != ')') throw std::invalid_argument("a ')' is missing in " + Quoted(text));
        ++at;
    } else {
        const std::string name = ReadPiece(text, at);
        const auto found = pictures_.find(name);
        if (found == pictures_.end()) throw std::invalid_argument("unknown picture " + Quoted(name));
        picture = found->second;
    }
    while (text[at] == ':' || text[at] == '@') {
        // Must be read before ++at steps over it. Modify needs the "@" back in front to tell a
        // move from a named modifier.
        const std::string prefix = text[at] == '@' ? "@" : "";
        picture = Modify(picture, prefix + ReadPiece(text, ++at));
    }
    return picture;
}

Picture Studio::Modify(const Picture& picture, const std::string& modifier) const {
    if (modifier.find('>') != std::string::npos) return Recoloured(picture, palette_->ParseRecolouring(modifier));

    const bool move = modifier.starts_with('@');
    // The arguments of "@0,-12" start after index 0, those of "rot=45" after index 3. Without a
    // "=" this is npos, and the substr below takes the whole word as the name.
    const size_t separator = move ? 0 : modifier.find('=');
    Arguments arguments = ArgumentsAfter(modifier, separator);
    Picture result;
    if (move) {
        const Point by = arguments.NextPoint();
        result = picture.Moved(by.x, by.y);
    } else {
        const auto found = MODIFIERS.find(modifier.substr(0, separator));
        if (found == MODIFIERS.end()) throw std::invalid_argument("unknown modifier " + Quoted(modifier));
        result = found->second(picture, arguments, *palette_);
    }
    arguments.Finish();
    return result;
}

Picture Studio::Modify(Picture picture, const Words& modifiers) const {
    for (const std::string& modifier : modifiers) picture = Modify(picture, modifier);
    return picture;
}

void Studio::Draw(Picture& canvas, const std::string& verb, Arguments& arguments) const {
    const auto operand = [&] { return Shape(arguments.Word(), arguments); };
    if (verb == "apply") {
        canvas = Modify(canvas, arguments.Rest());
    } else if (verb == "cut") {
        canvas = Masked(canvas, operand(), false);
    } else if (verb == "onto") {
        canvas.Put(Masked(operand(), canvas, true).Trimmed());
    } else if (verb == "under") {
        // The shape loses what visible canvas pixels cover before it is put, so the canvas seems
        // to lie in front although the shape comes later.
        canvas.Put(Masked(operand(), canvas, false));
    } else if (verb == "edged") {
        canvas.Put(Outlined(operand(), Palette::OUTLINE));
    } else {
        canvas.Put(Shape(verb, arguments));
    }
    arguments.Finish();
}

Picture Studio::Shape(const std::string& verb, Arguments& a) const {
    // Takes a word when it is called, so a branch must call it just where the colours stand in the
    // statement.
    const auto colours = [&] { return palette_->Colours(a.Word()); };
    if (verb == "put") {
        Picture all;
        while (a.More()) all.Put(Evaluate(a.Word()));
        return all;
    }
    if (verb == "px") {
        const Point at = a.NextPoint();
        const Words rows = a.Rest();
        for (const std::string& row : rows) palette_->Checked(row);
        return PixelMap(rows).Moved(at.x, at.y);
    }
    if (verb == "tile") {
        const Box box = a.NextBox();
        return Tiled(box, Evaluate(a.Word()));
    }
    if (verb == "scatter") {
        const Box box = a.NextBox();
        const int count = a.Int();
        const int seed = a.Int();
        std::vector<Picture> pictures = {Evaluate(a.Word())};
        while (a.More()) pictures.push_back(Evaluate(a.Word()));
        return Scattered(box, count, seed, pictures);
    }
    if (verb == "text") {
        const char colour = OneColour(a.Word(), *palette_);
        const Point at = a.NextPoint();
        return Lettering(a.Word(), colour).Moved(at.x, at.y);
    }
    if (verb == "line" || verb == "stroke" || verb == "poly") {
        const std::string paint = colours();
        // Comes before the points because ReadPoints takes all the arguments that remain.
        const int thickness = verb == "stroke" ? a.Int() : 1;
        return verb == "poly" ? Polygon(ReadPoints(a), paint) : Polyline(ReadPoints(a), thickness, paint);
    }

    // Testing the verb before reading its arguments makes an unknown verb the reported fault. The
    // last return treats whatever is left as hills or peaks, so a new verb needs a branch as well
    // as an entry here.
    static const Words BOXED = {"rect", "ellipse", "ball", "gradient", "frame", "ring", "arc", "hills", "peaks"};
    if (std::find(BOXED.begin(), BOXED.end(), verb) == BOXED.end()) {
        throw std::invalid_argument("unknown drawing statement or template " + Quoted(verb));
    }
    const std::string paint = colours();
    const Box box = a.NextBox();
    if (verb == "rect") return Rectangle(box, paint);
    if (verb == "ellipse") return Ellipse(box, paint);
    if (verb == "ball") return Ball(box, paint);
    if (verb == "gradient") return Gradient(box, paint);
    if (verb == "ring") return Arc(box, 0, 360, a.IntOr(1), paint);
    // Cuts the inside out of a full rectangle: a 10x8 box loses its inner 8x6. The "k" serves to
    // make the mask visible and does not reach the result.
    if (verb == "frame")
        return Masked(Rectangle(box, paint), Rectangle({box.x + 1, box.y + 1, box.w - 2, box.h - 2}, "k"), false);
    const int first = a.Int();
    const int second = a.Int();
    if (verb == "arc") return Arc(box, first, second, a.IntOr(1), paint);
    return Ridge(box, first, second, a.Int(), verb == "peaks", paint);
}

}  // namespace kabbit::pack
