/*
 * Checks that ParseInt and ParseFloat accept signs, and that ParseInt refuses empty, partly
 * numeric, fractional and too large texts.
 */
#include <gtest/gtest.h>

#include "pack/Source.h"

namespace kabbit::pack {
namespace {

TEST(PackSource, NumbersMustFillTheirText) {
    const Location where{"units.tbl", 7};
    EXPECT_EQ(ParseInt("+12", where), 12);
    EXPECT_EQ(ParseFloat("-0.5", where), -0.5f);
    for (const char* text : {"", "12x", "1.5", "99999999999"}) EXPECT_THROW(ParseInt(text, where), SourceError) << text;
}

}  // namespace
}  // namespace kabbit::pack
