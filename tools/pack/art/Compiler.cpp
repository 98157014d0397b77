/*
 * Runs the .art sources of a folder and collects what they define in one Artwork. RunFile parses a
 * file and passes each statement to Run, which picks a handler by its first word. The handlers for
 * maps and pictures store names in the studio for later statements, while the others append
 * motions, images, figures and variants to the artwork. CompileArt runs the common files first, so
 * that their names are known to every folder source.
 */
#include <algorithm>
#include <utility>

#include "pack/Ids.h"
#include "pack/art/Artwork.h"
#include "pack/art/Keys.h"
#include "pack/art/Script.h"
#include "pack/art/Shapes.h"
#include "pack/art/Transforms.h"

namespace kabbit::pack {
namespace {

/// The arguments before a lone "=", which is taken too.
Words Options(Arguments& arguments) {
    // Without a "=" this takes all the words that are left, so the statement's content must then
    // come from its block.
    Words options;
    while (arguments.More() && !arguments.Accept("=")) options.push_back(arguments.Word());
    return options;
}

Placement PlacementOf(const Words& options) {
    // Without an option the pictures are trimmed; KeyList::Place carries the choice out.
    if (options.empty()) return Placement::Trimmed;
    if (options == Words{"box"}) return Placement::SharedBox;
    if (options == Words{"cells"}) return Placement::OwnBox;
    if (options == Words{"exact"}) return Placement::Exact;
    throw std::invalid_argument("expected 'box', 'cells', 'exact' or '=' in place of " + Quoted(options.back()));
}

template <class Named>
void RequireNew(const std::vector<Named>& all, const std::string& name) {
    if (std::any_of(all.begin(), all.end(), [&](const Named& other) { return other.name == name; })) {
        throw std::invalid_argument(Quoted(name) + " is defined twice");
    }
}

/// Runs source files into an artwork. A copy sees the names defined so far and keeps its own to itself.
class Compiler {
public:
    explicit Compiler(Artwork& artwork) : artwork_(artwork), studio_(artwork.palette) {
        // Sources can multiply by this variable to mirror a direction: it is -1 for enemies and
        // mascots and 1 for the rest.
        script_.Set("forward", artwork.folder == "enemy" || artwork.folder == "mascot" ? "-1" : "1");
    }

    void RunFile(const Path& file) {
        // Only files still being run count, so a file may be included twice in a row, but not from
        // within itself, directly or through others.
        if (std::find(open_.begin(), open_.end(), file) != open_.end()) {
            throw std::invalid_argument(file.string() + " includes itself");
        }
        open_.push_back(file);
        script_.Run(ParseScript(file), [this](const Statement& statement, const Words& words) {
            Arguments arguments(words[0], {words.begin() + 1, words.end()});
            Run(statement, words[0], arguments);
        });
        open_.pop_back();
    }

private:
    void Run(const Statement& statement, const std::string& verb, Arguments& arguments) {
        if (verb == "map") return DefineMap(statement, arguments);
        if (verb == "pic") return DefinePicture(statement, arguments);
        // The path is relative to the file that contains the statement, which is the last one
        // opened.
        if (verb == "include") return RunFile(open_.back().parent_path() / arguments.Word());

        // An included file lends its pictures and templates; what it adds to the folder, it adds in its own turn.
        if (open_.size() > 1) return;
        if (verb == "motion") return AddMotion(statement, arguments);
        if (verb == "sheet") return AddSheet(statement, arguments);
        if (verb == "image" || verb == "thumbnail") return AddImage(statement, verb, arguments);
        if (verb == "figure") return StartFigure(statement, arguments);
        if (verb == "variant") return AddVariant(arguments);
        throw std::invalid_argument("unknown statement or template " + Quoted(verb));
    }

    /// Visits the words after the statement's "=", or else those of its block.
    void ForEachWord(const Statement& statement, Arguments& arguments,
                     const std::function<void(const std::string&)>& visit) {
        // Words on the statement's own line come before those of the block.
        for (const std::string& word : arguments.Rest()) visit(word);
        script_.Run(
            statement.body,
            [&](const Statement&, const Words& words) { std::for_each(words.begin(), words.end(), visit); }, true);
    }

    void DefineMap(const Statement& statement, Arguments& arguments) {
        const std::string name = arguments.Word();
        const Words modifiers = Options(arguments);
        Words rows;
        ForEachWord(statement, arguments,
                    [&](const std::string& row) { rows.push_back(artwork_.palette.Checked(row)); });
        // The "feet" modifier is applied first, so the statement's own modifiers work on its
        // result.
        studio_.Define(name, studio_.Modify(studio_.Modify(PixelMap(rows), "feet"), modifiers));
    }

    void DefinePicture(const Statement& statement, Arguments& arguments) {
        const std::string name = arguments.Word();
        const Words modifiers = Options(arguments);
        Picture canvas;
        // What follows the "=" is drawn first, and the block's statements then draw on the same
        // canvas.
        studio_.Draw(canvas, "put", arguments);
        script_.Run(statement.body, [&](const Statement& inner, const Words& words) {
            Arguments operands(words[0], {words.begin() + 1, words.end()});
            // A nested definition goes back through Run and stores a name instead of drawing. It
            // lands in the same studio, so it can still be used after this block.
            if (words[0] == "map" || words[0] == "pic") return Run(inner, words[0], operands);
            studio_.Draw(canvas, words[0], operands);
        });
        // The modifiers act on the finished canvas as a whole, not on its parts.
        studio_.Define(name, studio_.Modify(canvas, modifiers));
    }

    MotionArt NewMotion(const Statement& statement, const std::string& name) const {
        const Location& where = script_.Blame(statement);
        FindId(MotionIds(artwork_.folder), name, where);
        RequireNew(artwork_.motions, name);
        // The motion joins the figure started last, or none if no figure came before it.
        return {.name = name, .where = where, .figure = figure_};
    }

    void AddMotion(const Statement& statement, Arguments& arguments) {
        const Words names = Split(arguments.Word(), ',');
        const Placement placement = PlacementOf(Options(arguments));
        KeyList keys(studio_);
        ForEachWord(statement, arguments, [&](const std::string& word) { keys.Add(word); });
        const std::vector<Layer> layers = keys.Finish(placement);
        for (const std::string& name : names) {
            // Motions are added one at a time, so a name that is repeated within the list, as in
            // "A,A", is refused too. All names get the same layers.
            artwork_.motions.push_back(NewMotion(statement, name));
            artwork_.motions.back().layers = layers;
        }
    }

    void AddSheet(const Statement& statement, Arguments& arguments) {
        MotionArt sheet = NewMotion(statement, arguments.Word());
        // The words before the "=" are not modifiers here but the cell size and, if given, the
        // number of columns, which is 8 by default.
        Arguments layout("sheet", Options(arguments));
        const Point size = layout.NextPoint();
        sheet.columns = layout.IntOr(8);
        layout.Finish();
        ForEachWord(statement, arguments, [&](const std::string& word) {
            const size_t equals = word.find('=');
            // In "name=picture" the part before the first "=" names the cell. If that part is no
            // valid name, the "=" belongs to the picture, and the whole word serves as both name
            // and picture.
            const bool named = equals != std::string::npos && IsName(word.substr(0, equals));
            const std::string name = named ? word.substr(0, equals) : word;
            RequireNew(sheet.cells, name);
            const Picture picture = studio_.Evaluate(named ? word.substr(equals + 1) : word);
            // Boxing gives all cells one size, on which the grid in IconSheet depends.
            sheet.cells.push_back({name, sheet.where, Boxed(picture, size.x, size.y)});
        });
        // Fewer than one column is refused because IconSheet and ArtCatalog::Cell divide by this
        // number.
        if (sheet.cells.empty() || sheet.columns < 1) throw std::invalid_argument("the sheet has no cells");
        // One layer with one pose of one tick, so that a sheet has a length and a motion file like
        // other motions.
        sheet.layers = {{{sheet.cells.front().picture}}};
        artwork_.motions.push_back(std::move(sheet));
    }

    void AddImage(const Statement& statement, const std::string& verb, Arguments& arguments) {
        const std::string name = arguments.Word();
        const Words modifiers = Options(arguments);
        // The stage sources are run for both folders: "thumbnail" counts only for the thumbnail
        // folder, and "image" only for the others.
        if ((verb == "thumbnail") != (artwork_.folder == "thumbnail")) return;
        RequireNew(artwork_.images, name);
        Picture picture;
        studio_.Draw(picture, "put", arguments);
        // The picture is moved to (0, 0) last, because a modifier may shift it and the check for
        // stages below compares the whole box, position included.
        picture = studio_.Modify(picture, modifiers).Placed(0, 0);
        if (picture.Bounds().Empty()) throw std::invalid_argument("the image is empty");
        if (artwork_.folder == "stage" && picture.Bounds() != Box{0, 0, 320, 180}) {
            throw std::invalid_argument("a stage's image is 320x180; add size=320,180");
        }
        artwork_.images.push_back({name, script_.Blame(statement), std::move(picture)});
    }

    void StartFigure(const Statement& statement, Arguments& arguments) {
        // Taken before the figure is added, so this is the index that it will have.
        figure_ = artwork_.figures.size();
        artwork_.figures.push_back({arguments.Word(), script_.Blame(statement)});
        arguments.Finish();
    }

    void AddVariant(Arguments& arguments) {
        if (!figure_) throw std::invalid_argument("a variant needs a 'figure' before it");
        std::vector<ColourVariant>& variants = artwork_.figures[*figure_].variants;
        ColourVariant variant{arguments.Word()};
        RequireNew(variants, variant.name);
        // The first word is read without asking whether there is one, since a variant is meant to
        // change at least one colour.
        do {
            variant.changes.merge(artwork_.palette.ParseRecolouring(arguments.Word()));
        } while (arguments.More());
        variants.push_back(std::move(variant));
    }

    // A reference, so copies of a compiler all add to the same artwork, while the members below
    // are their own.
    Artwork& artwork_;
    Studio studio_;
    Script script_;
    // The files being run, outermost first.
    std::vector<Path> open_;
    // An index and not a pointer, because the list of figures grows.
    std::optional<size_t> figure_;
};

}  // namespace

Artwork CompileArt(const Path& content, const std::string& folder) {
    const Path art = content / "art";
    Artwork artwork{folder, Palette(art / "palette.art")};
    Compiler common(artwork);
    // One compiler runs all common files, so a later file can use the names of an earlier one.
    for (const Path& file : SourceFiles(art / "common", ".art")) common.RunFile(file);
    // A thumbnail is drawn beside its stage, from the same parts.
    for (const Path& file : SourceFiles(art / (folder == "thumbnail" ? "stage" : folder), ".art")) {
        // Each file gets a fresh copy: it knows the common names but not those of its neighbours,
        // so two files may use the same name for different pictures.
        Compiler(common).RunFile(file);
    }
    return artwork;
}

}  // namespace kabbit::pack
