#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/Source.h"

namespace kabbit::pack {

/// content/translations.txt: every text in Japanese, English and Traditional Chinese.
class Translations {
public:
    using Entry = std::array<std::string, 3>;

    /// Refuses lines that the game could not map from any language to any other and back.
    static Translations Read(const Path& file);

    bool Has(std::string_view japanese) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace kabbit::pack
