#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "pack/Source.h"

namespace kabbit::pack {

struct Atlas;

struct SheetCell {
    int u = 0;
    int v = 0;
};

/// Turns the names that tables give to pictures into the numbers that the game uses.
/// A folder's art is compiled when it is first asked about. An unknown name is a SourceError at `where`.
class ArtCatalog {
public:
    explicit ArtCatalog(Path content);

    /// The id of an `image` of "stage", "thumbnail" or "auren".
    int ImageId(const std::string& folder, const std::string& name, const Location& where);

    /// A cell of the icon sheet that is the given motion ("com", "SHOP_ICON").
    SheetCell Cell(const std::string& folder, const std::string& motion, const std::string& name,
                   const Location& where);

    /// `EnemyModel::drawInfo_` for a colour `variant` of the figure that the motion ("enemy", "BAT_WALK") belongs to.
    std::array<int, 5> Variant(const std::string& folder, const std::string& motion, const std::string& name,
                               const Location& where);

private:
    const Atlas& AtlasOf(const std::string& folder);

    Path content_;
    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

}  // namespace kabbit::pack
