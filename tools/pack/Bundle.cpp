/*
 * Turns a part's name into files of the bundle. PackPart picks the compiler and the form of the
 * output: sound becomes loose files, tables and art become zip archives under Data, and the icon
 * becomes a PNG beside Data. WritePreview compiles an art folder and writes the rendered pages as
 * separate images.
 */
#include "pack/Bundle.h"

#include "pack/Folder.h"
#include "pack/art/Atlas.h"
#include "pack/art/Bitmap.h"
#include "pack/sound/Sound.h"
#include "pack/tables/Tables.h"

namespace kabbit::pack {

// The command line checks folder names against this list and, when none is named, packs in this
// order.
const std::vector<std::string>& BundleParts() {
    static const std::vector<std::string> parts = {
        "body",  "casket", "chip",  "com",    "effect",  "enemy",     "field",  "load", "mascot", "yurane",
        "auren", "sound",  "stage", "system", "terrain", "thumbnail", "window", "xls",  "icon"};
    return parts;
}

void PackPart(const std::string& part, const Path& content, const Path& bundle) {
    const Path data = bundle / "Data";
    if (part == "sound") {
        WriteLoose(PackSound(content), data / part);
    } else if (part == "xls") {
        WriteZip(PackTables(content), data / "xls.zip");
    } else if (part == "icon") {
        const Artwork icon = CompileArt(content, part);
        if (icon.images.size() != 1) throw SourceError({(content / "art/icon").string()}, "expected one image");
        WriteFile(bundle / "icon.png", Bitmap(icon.images[0].picture, icon.palette).ToPng());
    } else {
        WriteZip(BuildAtlas(content, part).ToFolder(), data / (part + ".zip"));
    }
}

std::vector<Path> WritePreview(const std::string& folder, const Path& content, const PreviewOptions& options,
                               const Path& file) {
    std::vector<Path> written;
    for (const std::string& png : RenderPreview(CompileArt(content, folder), options)) {
        // The first page keeps the plain name. With one page written the suffix is "-2", so
        // "sea.png" is followed by "sea-2.png".
        const std::string page = written.empty() ? "" : "-" + std::to_string(written.size() + 1);
        written.push_back(file.parent_path() / (file.stem().string() + page + ".png"));
        WriteFile(written.back(), png);
    }
    // No page at all is an error, so a mistyped pattern does not pass silently.
    if (written.empty()) throw std::runtime_error("nothing in " + folder + " matches");
    return written;
}

}  // namespace kabbit::pack
