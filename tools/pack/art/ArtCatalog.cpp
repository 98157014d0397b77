#include "pack/art/ArtCatalog.h"

namespace kabbit::pack {

ArtCatalog::ArtCatalog(Path content) : content_(std::move(content)) {}
int ArtCatalog::ImageId(const std::string&, const std::string&, const Location&) {
    return 0;
}
SheetCell ArtCatalog::Cell(const std::string&, const std::string&, const std::string&, const Location&) {
    return {};
}
std::array<int, 5> ArtCatalog::Variant(const std::string&, const std::string&, const std::string&, const Location&) {
    return {};
}

}  // namespace kabbit::pack
