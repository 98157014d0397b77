/*
 * Builds small motion files, archives and loose assets, and checks what the loaders make of them.
 * MotionFile writes the bytes that the Motion constructor reads; AddFolder packs such a file and a
 * picture with index files into test.zip, which ResourceManager("test") then parses. Other tests
 * construct a Motion directly from keys to pin down interpolation, mirroring and bounding boxes.
 */
#include <climits>

#include "library/io/ZipData.h"
#include "library/ui/Graphics.h"
#include "library/ui/ResourceManager.h"
#include "library/util/StreamUtil.h"
#include "support/ErrorOf.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

/// A motion file of one layer, whose key blocks are `extraBytes` longer than we know.
std::string MotionFile(int frames, const Motion::Layer& keys, int extraBytes = 0) {
    ByteArrayOutputStream out;
    // Starts a nested part: one byte that says it is present, then a four-byte length. For the
    // layers and the keys the length is a count, for a key block it is a size in bytes.
    const auto open = [&](int length) {
        StreamUtil::WriteBoolean(out, true);
        StreamUtil::WriteInt(out, length);
    };
    StreamUtil::WriteInt(out, frames);
    open(1);
    open(std::ssize(keys));
    for (const Sprite& key : keys) {
        // 18 is eight shorts of two bytes plus two one-byte flags. The extra bytes are counted
        // too, so a reader can step over them to the next key.
        open(18 + extraBytes);
        for (const int field : {key.FrameNo, key.TexId, key.X, key.Y, key.U, key.V, key.W, key.H}) {
            StreamUtil::WriteShort(out, field);
        }
        StreamUtil::WriteBoolean(out, key.ReverseU);
        StreamUtil::WriteBoolean(out, key.ReverseV);
        out.Write(Bytes(extraBytes));
    }
    return out.ToString();
}

TEST(Motion, FilesLoadAndDamagedOnesFail) {
    const Motion::Layer keys = {{0, -100, -3, 4, 5, 6, 7, 8, true, false}, {.FrameNo = 9, .ReverseV = true}};
    std::string file = MotionFile(10, keys, 3);
    const Motion motion(AsBytes(file));
    EXPECT_EQ(motion.Length(), 10);
    EXPECT_EQ(motion.Layers(), std::vector(1, keys));

    // The lost byte is one of the three unknown ones of the last key, so a block must be complete
    // even where its content is ignored.
    EXPECT_THROW(Motion(AsBytes(file.substr(0, file.size() - 1))), IOError);
    // Offset 9 follows from four bytes of frame count, then the flag and the four-byte length of
    // the layer list.
    file[9] = 0;  // The layer's "present" byte.
    EXPECT_THROW(Motion{AsBytes(file)}, IOError);
}

TEST(Motion, PositionsSlideBetweenKeysAndTheRestHolds) {
    const Motion motion(10, {{{.FrameNo = 2, .W = 5}, {.FrameNo = 6, .TexId = 1, .X = -10, .Y = 10, .W = 9}}, {}});
    // Frame 3 is a quarter of the way from frame 2 to 6, so X is -2.5 and Y 2.5, both cut toward
    // zero. TexId and W stay those of the earlier key until frame 6 is reached.
    EXPECT_EQ(motion.GetSprite(3, 0), (Sprite{.FrameNo = 3, .X = -2, .Y = 2, .W = 5}));
    EXPECT_EQ(motion.GetSprite(6, 0)->W, 9);
    for (const int outside : {1, 7}) EXPECT_FALSE(motion.GetSprite(outside, 0));
    // The layer without keys still gets an entry, an empty one, so positions in the result match
    // layer numbers.
    const auto sprites = motion.GetSprites(2);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_TRUE(sprites[0]);
    EXPECT_FALSE(sprites[1]);
}

TEST(Motion, MirroringMovesKeysButNotTheBox) {
    Motion motion(3, {{{.X = 10, .Y = 3, .W = 7, .H = 4}, {.FrameNo = 1, .X = 20, .Y = 3, .W = 7, .H = 4}},
                      {{.TexId = Motion::TEXID_HIDELINE, .X = 3, .U = 5, .W = 20}}});
    // The two keys cover x 10 to 17 and 20 to 27, hence a width of 17. The TEXID_HIDELINE sprite
    // starts at x 3 and would widen the box if it counted.
    EXPECT_EQ(motion.GetBoundingRect(Motion::ALL_FRAMES), Rect(10, 3, 17, 4));
    // Both layers have run out of keys by frame 2, so this is the result for a frame with nothing
    // in it.
    EXPECT_EQ(motion.GetBoundingRect(2), Rect(INT_MAX, INT_MAX, 1, 1));

    motion.Reverse(true, false);
    // An ordinary sprite is mirrored by its last pixel: 10 + 7 - 1 = 16 becomes -16. The hide line
    // below has its X, U and W negated instead.
    EXPECT_EQ(motion.GetSprite(0, 0), (Sprite{.X = -16, .Y = 3, .W = 7, .H = 4, .ReverseU = true}));
    EXPECT_EQ(motion.GetSprite(0, 1), (Sprite{0, Motion::TEXID_HIDELINE, -3, 0, -5, 0, -20, 0, true, false}));
    EXPECT_EQ(motion.GetBoundingRect(0), Rect(10, 3, 7, 4));
    EXPECT_EQ(motion.GetBoundingRect(2), Rect(-INT_MAX, INT_MAX, 1, 1));
}

class ResourceTest : public HostFixture {
protected:
    /// An archive with a red picture, a motion that slides it right by 10 a frame, and the given index files.
    void AddFolder(std::map<std::string, std::string> files) {
        files["red.png"] = Samples::Png(4, 4, {0xFFFF0000});
        files["walk.mot"] = MotionFile(3, {{.W = 4, .H = 4}, {.FrameNo = 2, .X = 20, .W = 4, .H = 4}});
        AddAsset("Data/test.zip", Samples::Zip(files));
    }
};

TEST_F(ResourceTest, IndexFilesGiveIdsAndOptions) {
    // A line without an id takes its position among the non-blank lines: red.bmp is the second, so
    // it gets 1, and the largest id, 3, makes the list four long. The extension is not compared,
    // so red.bmp finds red.png.
    AddFolder({{"img.inf", "3\tred.png \r\n\r\nred.bmp\n"}, {"motion.inf", "walk.mot\n5\twalk.mot, u,v"}});
    const ResourceManager folder("test");
    ASSERT_EQ(folder.img.size(), 4u);
    EXPECT_TRUE(folder.img[1] && folder.img[3] && !folder.img[0] && !folder.img[2]);
    EXPECT_THROW(folder.GetImage(2), std::out_of_range);
    EXPECT_EQ(folder.GetMotion(0).OptName(), "walk.mot");
    EXPECT_EQ(folder.GetMotion(5).OptName(), "walk.mot,u,v");
    EXPECT_TRUE(folder.sound.empty());
    EXPECT_TRUE(ResourceManager("absent").img.empty());
}

TEST_F(ResourceTest, BadIndexFilesSayWhatIsWrong) {
    // Upper and lower case do matter: RED does not match red.png. In the third case the second
    // line has no id, takes its position 1 and collides with the explicit 1 above it.
    const std::array<const char*, 3> cases[] = {
        {"img.inf", "RED.bmp", "img.inf に存在しないファイル\nRED.png"},
        {"img.inf", "-1\tred.png", "not a number, or out of range: \"-1\""},
        {"motion.inf", "1\twalk.mot\nwalk.mot,u", "motion.inf : 同じMotionIDがあります : 1"},
        {"motion.inf", "walk.mot\nwalk.mot", "motion.inf : 同じMotionがあります : walk.mot"},
        {"motion.inf", "walk.mot,", "walk.mot, : 不明なオプションがあります"},
        {"motion.inf", "run.mot", "motion.inf 存在しないファイル run.mot"},
    };
    for (const auto& [index, text, message] : cases) {
        AddFolder({{index, text}});
        EXPECT_EQ(ErrorOf([] { ResourceManager("test"); }), "Data/test: " + std::string(message));
    }
}

TEST_F(ResourceTest, LooseFilesAreFoundByBaseName) {
    AddAsset("Data/loose/snd.inf", "7\tbeep.wav");
    AddAsset("Data/loose/beep.wav", Samples::Wav(0.01));
    const ZipData files("loose");
    EXPECT_EQ(files.GetText("snd.anything"), "7\tbeep.wav");
    EXPECT_THROW(files.GetText("other.txt"), IOError);

    const ResourceManager folder("loose");
    folder.GetSound(7).Load();
    EXPECT_TRUE(folder.GetSound(7).Sound);
}

TEST_F(ResourceTest, OnlyTheFolderWrapsFramesWhenDrawing) {
    AddFolder({{"img.inf", "red.png"}, {"motion.inf", "walk.mot"}});
    const ResourceManager folder("test");
    Motion& walk = folder.GetMotion(0);
    walk.SetCurFrame(2);
    const auto picture = host.Capture([&] {
        Graphics g;
        g.InitRender(1, {0, 0, 100, 100});
        // Frame 4 of a 3-frame motion wraps to frame 1, where the sprite is at x 10. The next call
        // uses the current frame 2, at x 20. The last passes 4 straight to the motion, which has
        // no key there and draws nothing.
        folder.DrawMotion(g, 0, 0, walk, 4);
        walk.Draw(g, 0, 10);
        walk.Draw(g, 0, 20, 4);
    });
    EXPECT_EQ(picture.Rgb(11, 1), 0xFF0000u);
    EXPECT_EQ(picture.Rgb(21, 11), 0xFF0000u);
    for (const int x : {1, 11, 21}) EXPECT_EQ(picture.Rgb(x, 21), 0u);
}

}  // namespace
}  // namespace kabbit
