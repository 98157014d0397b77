/*
 * Reads the fields of a pipe-separated line in turn, converting them to the type asked for, and
 * checks which conversions are refused.
 */
#include <gtest/gtest.h>

#include "ext/util/StringArrayStream.h"

namespace kabbit {
namespace {

using Ints = std::vector<int>;

TEST(StringArrayStreamTest, ReadsTrimmedValuesInOrder) {
    StringArrayStream tokens(" 7 |-1|0|+1.25|| 畑 |x, ,y|3;4");
    const int id = tokens;
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(tokens.Get<bool>());
    EXPECT_FALSE(tokens.Get<bool>());
    EXPECT_EQ(tokens.GetFloat(), 1.25f);
    EXPECT_EQ(tokens.GetString(), "");
    EXPECT_EQ(tokens.GetString(), "畑");
    // The blank piece between the commas is dropped, so three pieces give two strings.
    EXPECT_EQ(tokens.GetSplit(","), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(tokens.GetStringArrayStream(";").Lenght(), 2);
    EXPECT_FALSE(tokens.IsRead());
}

TEST(StringArrayStreamTest, ReadsNestedArraysAndNone) {
    // A count comes before its values: 3 rows, then 2 with 1 and 2, then -1 for no array, then 0
    // for an empty one. GetIntArray turns the next -1 into an empty array, and 9 stays unread.
    StringArrayStream tokens("3|2|1|2|-1|0|-1|9");
    using Rows = std::vector<std::optional<Ints>>;
    EXPECT_EQ(tokens.Get<Rows>(), (Rows{Ints{1, 2}, std::nullopt, Ints{}}));
    EXPECT_EQ(tokens.GetIntArray(), Ints{});
    EXPECT_EQ(tokens.Available(), 1);
}

TEST(StringArrayStreamTest, RejectsWhatIsNotTheAskedType) {
    for (const char* line : {"x", "", "1.5", "2147483648", "1 2"}) {
        EXPECT_THROW(StringArrayStream(line).GetInt(), std::invalid_argument) << line;
    }
    EXPECT_THROW(StringArrayStream("true").Get<bool>(), std::invalid_argument);
    EXPECT_THROW(StringArrayStream("128").GetByte(), std::invalid_argument);
    EXPECT_THROW(StringArrayStream("1,5").GetFloat(), std::invalid_argument);
    // The count is a valid int, but one value cannot fill it, hence the different exception.
    EXPECT_THROW(StringArrayStream("2000000000|1").GetIntArray(), std::out_of_range);
}

}  // namespace
}  // namespace kabbit
