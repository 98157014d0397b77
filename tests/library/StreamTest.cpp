/*
 * Checks the byte layout of StreamUtil and EncodeUtil by comparing written bytes with hex text,
 * then reading them back. The tests separate three cases that look alike in a stream: an absent
 * value, an empty one and one cut short. Absent is stored as length -1 and comes back as nullopt
 * or false, while a short read raises an error that names the bytes or elements asked for.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "library/util/EncodeUtil.h"
#include "library/util/StreamUtil.h"
#include "support/ErrorOf.h"

namespace kabbit {
namespace {

using namespace StreamUtil;

// Reads numbers parted by blanks, one byte for each, so "0" and "00" mean the same. Reading stops
// at the end or at the first text that is not hexadecimal.
Bytes Hex(std::string_view digits) {
    Bytes bytes;
    std::istringstream in{std::string(digits)};
    for (unsigned value = 0; in >> std::hex >> value;) bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

TEST(Streams, NumbersAndStringsAreBigEndian) {
    ByteArrayOutputStream out;
    WriteShort(out, -2);
    WriteInt(out, 0x01020304);
    WriteLong(out, -256);
    WriteFloat(out, 1);
    WriteDouble(out, -2);
    WriteString(out, "あ");
    WriteString(out, "");
    WriteString(out, std::nullopt);
    WriteByte(out, 2);
    out.Close();
    // The strings begin with a four-byte length in bytes: 3 for the one character, 0 for the empty
    // string and -1 for the absent one.
    EXPECT_EQ(out.ToByteArray(), Hex("FF FE  01 02 03 04  FF FF FF FF FF FF FF 00  3F 80 00 00  C0 0 0 0 0 0 0 0 "
                                     "0 0 0 3 E3 81 82  0 0 0 0  FF FF FF FF  2"));

    ByteArrayInputStream in(out.ToByteArray());
    EXPECT_EQ(ReadShort(in), -2);
    EXPECT_EQ(ReadInt(in), 0x01020304);
    EXPECT_EQ(ReadLong(in), -256);
    EXPECT_EQ(ReadFloat(in), 1);
    EXPECT_EQ(ReadDouble(in), -2);
    EXPECT_EQ(ReadString(in), "あ");
    EXPECT_EQ(ReadString(in), "");
    EXPECT_EQ(ReadString(in), std::nullopt);
    EXPECT_FALSE(ReadBoolean(in)) << "only the byte 1 is true";
    EXPECT_EQ(in.Read(), -1);
}

TEST(Streams, JaggedArraysKeepAbsentApartFromEmpty) {
    using Rows = std::vector<std::optional<std::vector<std::int16_t>>>;
    const Rows rows = {std::vector<std::int16_t>{5, -6}, std::nullopt, std::vector<std::int16_t>{}};
    ByteArrayOutputStream out;
    WriteArray(out, rows, 1);
    // With one-byte lengths this is 3 rows; 2 values, 5 and -6; FF for the absent row; 0 for the
    // empty one.
    EXPECT_EQ(out.ToByteArray(), Hex("3  2 0 5 FF FA  FF  0"));
    ByteArrayInputStream in(out.View());
    EXPECT_EQ(ReadArray<Rows>(in, 1), rows);

    EXPECT_NO_THROW(WriteArray(out, std::vector<bool>(126), 1));
    EXPECT_EQ(ErrorOf([&] { WriteArray(out, std::vector<bool>(127), 1); }),
              "StreamUtil.WriteArray : out of range 127 >= 127");
}

TEST(Streams, ADestinationArrayKeepsItsLength) {
    ByteArrayOutputStream out;
    WriteArray(out, std::vector{1, 2, 3, 4, 5}, 4);
    WriteArray(out, std::vector{8, 9}, 4);
    WriteArray(out, std::optional<std::vector<int>>(), 4);
    ByteArrayInputStream in(out.View());

    std::vector<int> slots(3);
    // The stored array has five elements and three fit. The other two must still be consumed, or
    // the next read would take the 4 for a length.
    EXPECT_TRUE(ReadArray(in, slots, 4));
    EXPECT_EQ(slots, (std::vector{1, 2, 3}));
    // Two stored values replace the first two slots and the third keeps its 3. The absent array
    // after it returns false, and so does not count as the end of the data.
    EXPECT_TRUE(ReadArray(in, slots, 4));
    EXPECT_FALSE(ReadArray(in, slots, 4));
    EXPECT_TRUE(ReadArray(in, slots, 4)) << "an older save simply ends here";
    EXPECT_EQ(slots, (std::vector{8, 9, 3}));
}

TEST(Streams, DamagedLengthsAreShortReads) {
    // -1 means absent, so -2 is the first negative length that is an error. In the last case the
    // four-byte length itself is incomplete.
    const std::pair<const char*, const char*> cases[] = {{"7F FF FF FF 41", "request[2147483647] read[1]"},
                                                         {"FF FF FF FE", "request[-2] read[0]"},
                                                         {"00", "request[4] read[1]"}};
    for (const auto& [digits, message] : cases) {
        ByteArrayInputStream text(Hex(digits));
        EXPECT_EQ(ErrorOf([&] { ReadString(text); }), message);
        ByteArrayInputStream array(Hex(digits));
        EXPECT_EQ(ErrorOf([&] { ReadArray<std::vector<double>>(array, 4); }), message);
    }
}

TEST(Streams, WrappedStreamsReadInPiecesAndSeek) {
    std::stringstream file;
    const std::string text = "ab" + std::string(3000, 'c');
    OutputStream::Wrap(file).Write(AsBytes(text));

    InputStream in(file);
    EXPECT_EQ(in.Skip(1), 1);
    // The argument does not limit how far Reset can go back: 3001 bytes are read after the mark
    // and the position is still restored, even though the stream has reached its end.
    in.Mark(0);
    EXPECT_EQ(AsText(Read(in)), text.substr(1));
    EXPECT_EQ(in.Skip(5), 0);
    in.Reset();
    EXPECT_EQ(in.Read(), 'b');
    EXPECT_THROW(InputStream().Reset(), IOError);
    // Offset 2 plus length 2 would end at 4, past the three bytes given.
    EXPECT_THROW(ByteArrayInputStream(AsBytes("abc"), 2, 2), std::out_of_range);
}

TEST(EncodeUtil, ConvertsBothByteOrders) {
    EXPECT_EQ(EncodeUtil::IntToByteAry(0x01020304, true), Hex("1 2 3 4"));
    Bytes buffer = Hex("0 0 9 8");
    // The two bytes go into the front of the buffer, lowest first, and the 9 and 8 behind them
    // stay.
    EXPECT_EQ(EncodeUtil::ShortToByteAry(0x0102, buffer, false), Hex("2 1 9 8"));
    EXPECT_EQ(EncodeUtil::ByteAryToFloat(Hex("3F 80 0 0 7"), true), 1);
    EXPECT_THROW(EncodeUtil::ByteAryToLong(buffer, true), std::out_of_range);

    // The buffer is 2 1 9 8 at this point. A size shorter than the buffer returns the reversed
    // bytes and leaves the buffer alone; the full size below reverses the buffer itself, giving 8
    // 9 1 2.
    EXPECT_EQ(EncodeUtil::ConvertEndian(buffer, 2), Hex("1 2"));
    EncodeUtil::ConvertEndian(buffer, 4);
    EXPECT_EQ(buffer, Hex("8 9 1 2"));
}

}  // namespace
}  // namespace kabbit
