/*
 * Pins down the byte format of Property records and how a stored record is fitted to the current
 * schema. Create gives a record with its default values, ToByteArray writes its sections one after
 * another, and Load reads them back into the sizes the schema asks for. The tests spell out the
 * bytes or build an older record by hand, so a change of format that would spoil existing saves
 * shows up here.
 */
#include <gtest/gtest.h>

#include "save/GameData.h"
#include "save/Property.h"
#include "save/SaveUtil.h"
#include "save/SystemData.h"

namespace kabbit {
namespace {

using namespace std::string_literals;

TEST(PropertyTest, AFreshGameRecordHasItsFiveSectionsInOrder) {
    // A section is the byte 1, a big-endian count of four bytes and then its elements. The fourth
    // holds 17 byte arrays: seven present but empty, written like this, and ten absent ones, a
    // single zero byte each. The last holds one text with a length of -1.
    const std::string empty = "\1\0\0\0\0"s;
    const std::string expected = "\1\0\0\0\3"s + std::string(12, '\0') +  // ints
                                 "\1\0\0\0\1"s + std::string(8, '\0') +   // longs
                                 "\1\0\0\0\1"s + std::string(4, '\0') +   // floats
                                 "\1\0\0\0\x11"s + empty + std::string(9, '\0') + empty + empty + empty + empty + '\0' +
                                 empty + empty + "\1\0\0\0\1\xFF\xFF\xFF\xFF"s;  // texts
    EXPECT_EQ(AsText(S::Game::Create()->ToByteArray()), expected);
}

TEST(PropertyTest, LoadingFitsAStoredRecordToTheSchema) {
    // This record has one int fewer than the schema, two longs too many and no floats.
    Property older(std::vector<int>(13, 7), {1, 2, 3}, {}, {"3_1_0"}, {Bytes(), std::nullopt});
    const std::shared_ptr<Property> system = S::System::Create();
    EXPECT_EQ(system->ints, (std::vector{112, 10, 10, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1}));
    system->Load(older.ToByteArray());

    // The 13 stored values replace the defaults, while the 14th int isn't in the record and keeps
    // its default of 1.
    EXPECT_EQ(system->ints, (std::vector{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 1}));
    EXPECT_EQ(system->longs, std::vector<std::int64_t>{1});
    EXPECT_EQ(system->floats.size(), 2u);
    EXPECT_EQ(system->texts[0], "3_1_0");
    ASSERT_EQ(system->bytes.size(), 31u);
    // An empty array and an absent one are different values and must stay so through saving and
    // loading.
    EXPECT_EQ(system->bytes[0], Bytes());
    EXPECT_EQ(system->bytes[1], std::nullopt);
    EXPECT_EQ(system->bytes[S::System::Bins::AUREN], Bytes());
}

TEST(PropertyTest, ACutOrAbsentSectionFailsTheLoad) {
    const Bytes whole = S::System::Create()->ToByteArray();
    // Every shorter length must fail, even one that ends exactly between two sections, because all
    // five are required.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_ANY_THROW(S::System::Create()->Load(ByteSpan(whole).first(size))) << size;
    }
    // Here the first byte is 0 where a section starts with 1.
    EXPECT_ANY_THROW(S::System::Create()->Load(Bytes(5)));
}

TEST(PropertyTest, ASlotCannotBeRegisteredTwice) {
    SaveUtil::SaveDefault<int> slots;
    slots.Add(3, 9);
    EXPECT_THROW(slots.Add(3, 1), std::logic_error);
    // Slots below the highest one that weren't registered read as 0, and the refused second Add
    // has left the 9 in place.
    EXPECT_EQ(slots.ToArray(), (std::vector{0, 0, 0, 9}));
}

}  // namespace
}  // namespace kabbit
