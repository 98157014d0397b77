/*
 * Checks the binary record format by comparing stored bytes, written as hex text, with what the
 * library writes and reads. One ReadWrite call serves both directions: the kind of stream handed
 * over decides whether the value is stored or replaced. Stream builds the input from hex and
 * Written gives the output as hex, so most tests are a value beside its bytes. The rest covers the
 * promises around the format: old and new versions read each other, damaged data leaves the field
 * as it was, and deferred events wait until they are called for.
 */
#include <gtest/gtest.h>

#include "ext/util/LibStream.h"
#include "library/io/IOError.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"

namespace kabbit {
namespace {

using Ints = std::vector<int>;

struct Coin : IReadWrite, IReadWriteSystem {
    void ReadWrite(RecordStream stream) override { Lib::ReadWrite(stream, value); }
    // The system part is a separate record with its own call, so value and found never appear in
    // the same block.
    void ReadWriteSystem(RecordStream stream) override { Lib::ReadWrite(stream, found); }

    int value = 5;
    bool found = true;
};

/// A later version of `Coin`.
struct DatedCoin : Coin {
    void ReadWrite(RecordStream stream) override {
        Coin::ReadWrite(stream);
        // False when the block being read has no bytes left, as with one stored by Coin. New
        // fields must therefore come last, each behind such a check, and after the base class's
        // own fields.
        if (Lib::CheckReadWrite(stream)) Lib::ReadWrite(stream, year);
    }

    int year = 1999;
};

std::string Hex(const ByteArrayOutputStream& os) {
    std::string hex;
    for (const std::byte byte : os.View()) {
        // The high half of the byte comes first, then the low half.
        hex += "0123456789ABCDEF"[std::to_integer<int>(byte) >> 4];
        hex += "0123456789ABCDEF"[std::to_integer<int>(byte) & 15];
    }
    return hex;
}

std::string Compact(std::string hex) {
    std::erase(hex, ' ');
    return hex;
}

ByteArrayInputStream Stream(const std::string& spacedHex) {
    const std::string hex = Compact(spacedHex);
    Bytes bytes;
    // Takes two digits per byte, so the text needs an even number of them once its blanks are
    // gone.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::byte(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return ByteArrayInputStream(std::move(bytes));
}

template <class T>
std::string Written(T& value) {
    ByteArrayOutputStream os;
    Lib::ReadWrite(os, value);
    return Hex(os);
}

/// `value` is stored as `hex`, and what is read from `hex` is stored the same again.
template <class T>
void ExpectStoredAs(T value, const std::string& hex) {
    // Comparing stored bytes instead of values lets this work for types without an equality
    // operator and for pointers, whose addresses would differ after reading.
    EXPECT_EQ(Written(value), Compact(hex));
    auto is = Stream(hex);
    T read{};
    Lib::ReadWrite(is, read);
    // Bytes left over would shift every field that follows in a real record.
    EXPECT_EQ(is.Available(), 0) << hex;
    EXPECT_EQ(Written(read), Compact(hex));
}

TEST(LibStreamTest, StoresEachKindOfFieldInItsFixedForm) {
    ExpectStoredAs(true, "01");
    ExpectStoredAs(std::int8_t{-2}, "FE");
    ExpectStoredAs(std::int16_t{0x1234}, "1234");
    // Numbers are stored with their highest byte first.
    ExpectStoredAs(7, "00000007");
    ExpectStoredAs(std::int64_t{-1}, "FFFFFFFF FFFFFFFF");
    ExpectStoredAs(1.0f, "3F800000");
    ExpectStoredAs(-2.0, "C0000000 00000000");
    // The length counts the bytes of the UTF-8 text, 3 for this one character.
    ExpectStoredAs(std::string("あ"), "00000003 E38182");
    // A list is a presence byte, the number of items and then the items.
    ExpectStoredAs(Ints{1, 2}, "01 00000002 00000001 00000002");
    ExpectStoredAs(std::array{1, 2}, "01 00000002 00000001 00000002");
    ExpectStoredAs(std::vector<bool>{true, false}, "01 00000002 01 00");
    // An object is a presence byte, the size of its block in bytes and then its fields.
    ExpectStoredAs(Coin(), "01 00000004 00000005");
}

TEST(LibStreamTest, KeepsNoneApartFromEmpty) {
    // A string has no presence byte, so none is stored as the length -1. Lists and objects use a
    // presence byte of 00 instead.
    ExpectStoredAs(std::optional<std::string>(), "FFFFFFFF");
    ExpectStoredAs(std::optional<std::string>(""), "00000000");
    ExpectStoredAs(std::optional<Ints>(), "00");
    ExpectStoredAs(std::optional(Ints{}), "01 00000000");
    ExpectStoredAs(std::unique_ptr<Coin>(), "00");
    ExpectStoredAs(std::vector<std::optional<Bytes>>{std::nullopt, Bytes{std::byte{9}}},
                   "01 00000002 00 01 00000001 09");
    ExpectStoredAs(std::vector<std::shared_ptr<Coin>>{nullptr, std::make_shared<Coin>()},
                   "01 00000002 00 01 00000004 00000005");
}

TEST(LibStreamTest, ReadsBlocksOfOlderAndNewerVersions) {
    // The first block holds only a value, 8. The second has 8 bytes, the value 9 and a year of
    // 2000 that Coin does not know. The last four bytes are a plain 42.
    auto is = Stream("01 00000004 00000008  01 00000008 00000009 000007D0  0000002A");
    DatedCoin fromOlder;
    // Set to 0 so that 1999 can only come from a freshly constructed object, not from what the
    // field held before.
    fromOlder.year = 0;
    Coin fromNewer;
    int next = 0;
    Lib::ReadWrite(is, fromOlder);
    Lib::ReadWrite(is, fromNewer);
    Lib::ReadWrite(is, next);

    EXPECT_EQ(fromOlder.year, 1999) << "a missing field has its constructor's value";
    EXPECT_EQ(Written(fromOlder), Compact("01 00000008 00000008 000007CF"));
    EXPECT_EQ(fromNewer.value, 9);
    // Reading 42 here proves that the unknown year was skipped by means of the block size.
    EXPECT_EQ(next, 42);
}

TEST(LibStreamTest, SystemPartAppliesToEveryObjectOfAValue) {
    std::vector<Coin> coins(2);
    coins[1].found = false;
    ByteArrayOutputStream os;
    Lib::ReadWriteSystem(os, coins);
    EXPECT_EQ(Hex(os), Compact("01 00000002 01 00000001 01 01 00000001 00"));
}

TEST(LibStreamTest, OptionRunsOnTheFieldAfterReadingOnly) {
    auto coin = std::make_unique<Coin>();
    // If this ran before writing too, 105 would be stored and the result would be 205.
    const auto rebind = [](std::unique_ptr<Coin>& read) { read->value += 100; };
    ByteArrayOutputStream os;
    Lib::ReadWrite(os, coin, rebind);
    ByteArrayInputStream is(os.View());
    Lib::ReadWrite(is, coin, rebind);
    EXPECT_EQ(coin->value, 105);

    auto none = Stream("00");
    // The option dereferences the pointer, so an absent object has to be refused before the option
    // is called.
    EXPECT_THROW(Lib::ReadWrite(none, coin, rebind), RecordFormatError);
    EXPECT_NE(coin, nullptr);
}

TEST(LibStreamTest, DefaultDecidesTheLength) {
    const auto fitted = [](const std::optional<Ints>& def) {
        auto is = Stream("01 00000003 00000001 00000002 00000003");
        std::optional<Ints> field;
        Lib::ReadWriteDefault(is, field, def);
        return field;
    };
    // Three items are read. A longer default supplies the tail, a shorter one cuts the list to its
    // own length, and without a default the field ends up as none.
    EXPECT_EQ(fitted(Ints{0, 0, 0, 9, 9}), (Ints{1, 2, 3, 9, 9}));
    EXPECT_EQ(fitted(Ints{0, 0}), (Ints{1, 2}));
    EXPECT_EQ(fitted(std::nullopt), std::nullopt);
}

TEST(LibStreamTest, DamagedListsThrowAndLeaveTheFieldAlone) {
    // In order: an absent list where one is required, a count of -1, a count of 2147483647 with a
    // single item behind it, a second item cut off after one byte, and no data at all.
    for (const char* hex : {"00 000000", "01 FFFFFFFF", "01 7FFFFFFF 00000001", "01 00000002 00000001 00", ""}) {
        Ints field{7};
        auto plain = Stream(hex);
        auto withDefault = Stream(hex);
        EXPECT_THROW(Lib::ReadWrite(plain, field), std::runtime_error) << hex;
        EXPECT_THROW(Lib::ReadWriteDefault(withDefault, field, Ints{0}), std::runtime_error) << hex;
        // Holds only if the list is read completely before the field is replaced.
        EXPECT_EQ(field, Ints{7}) << hex;
    }
}

TEST(LibStreamTest, DamagedObjectsThrowAndLeaveTheFieldAlone) {
    Coin coin;
    coin.value = 7;
    // The last block claims 2 bytes although the value needs 4. Two more bytes follow in the
    // stream, but a read must not go past the end of its block.
    for (const char* hex : {"00", "01 FFFFFFFF", "01 80000000", "01 00000002 0000 0000"}) {
        auto is = Stream(hex);
        EXPECT_THROW(Lib::ReadWrite(is, coin), std::runtime_error) << hex;
        EXPECT_EQ(coin.value, 7) << hex;
    }
    try {
        auto is = Stream("01 7FFFFFFF 00");
        Lib::ReadWrite(is, coin);
        FAIL();
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), "request[2147483647] read[1]");
    }
}

TEST(LibStreamTest, ClassNamesRestoreTheRunTimeType) {
    // The length in bytes comes first, then four bytes to a number with the first character
    // lowest: a, b, c, d become 0x64636261 and e is left as 0x65.
    EXPECT_EQ(Lib::TextToIntAry("abcde"), (Ints{5, 0x64636261, 0x65}));
    EXPECT_EQ(Lib::IntAryToText(Lib::TextToIntAry("巫女")), "巫女");
    // Five bytes need two numbers after the length, and only one is there.
    EXPECT_THROW(Lib::IntAryToText(Ints{5, 0}), RecordFormatError);

    // The name has to be registered before reading, since the stream holds only the name and the
    // field is declared as the base type.
    Lib::RegisterClass<DatedCoin>("test.DatedCoin");
    std::unique_ptr<IReadWrite> field = std::make_unique<DatedCoin>();
    static_cast<DatedCoin&>(*field).year = 2024;
    std::unique_ptr<IReadWrite> read;
    Lib::RoundTrip([&](OutputStream& os) { Lib::ReadWrite(os, field, nullptr, true); },
                   [&](InputStream& is) { Lib::ReadWrite(is, read, nullptr, true); });
    EXPECT_EQ(dynamic_cast<DatedCoin&>(*read).year, 2024);
}

TEST(LibStreamTest, LoadFinalEventsRunOnceInOrderAndOnlyAfterReading) {
    std::string ran;
    ByteArrayOutputStream os;
    auto is = Stream("");
    Lib::AddLoadFinalEvent(is, [&] { ran += 'a'; });
    // Registered on an output stream, so it is dropped and must never run.
    Lib::AddLoadFinalEvent(os, [&] { ran += 'x'; });
    Lib::AddLoadFinalEvent(is, [&] { ran += 'b'; });
    Lib::LoadFinalEvent();
    // The first call has emptied the queue, so this one finds nothing to do.
    Lib::LoadFinalEvent();
    EXPECT_EQ(ran, "ab");
}

}  // namespace
}  // namespace kabbit
