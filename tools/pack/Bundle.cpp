#include "pack/Bundle.h"

#include "pack/Folder.h"
#include "pack/sound/Sound.h"
#include "pack/tables/Tables.h"

namespace kabbit::pack {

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
    }
}

}  // namespace kabbit::pack
