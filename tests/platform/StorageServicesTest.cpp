/*
 * Exercises the host's Files and Assets against real folders in a temporary place. The Files cases
 * check that a write replaces a file as a whole or not at all, and that it tidies up drafts left
 * behind by writes that were cut off. The Assets cases look up bundled files without their
 * extension and unpack zip archives. Folder listings are compared in full, so a stray or missing
 * file fails a case as surely as wrong content.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "support/BadDisks.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit::platform {
namespace {

using FilesTest = HostFixture;
using AssetsTest = HostFixture;

TEST_F(FilesTest, AWriteReplacesTheWholeFile) {
    Files& files = host.GetFiles();
    const std::string path = files.DataFolder() + "/Save/0";
    // An absent file gives an empty optional, while writing into an absent folder throws, since
    // Write doesn't create folders.
    EXPECT_FALSE(files.Read(path));
    EXPECT_THROW(files.Write(path, AsBytes("no folder yet")), std::system_error);

    files.CreateFolder(files.DataFolder() + "/Save");
    // The contents get shorter each time, so a write that didn't cut the file to its new length
    // would leave a tail of the old one.
    for (const std::string& content : {std::string(200'000, 'x'), std::string("short"), std::string()}) {
        files.Write(path, AsBytes(content));
        EXPECT_EQ(AsText(files.Read(path).value()), content);
    }
    // Finding nothing beside the file shows that finished writes leave no drafts.
    EXPECT_EQ(temp.List("data/Save"), std::vector<std::string>{"0"});
    EXPECT_THROW(files.Read(files.DataFolder()), std::system_error) << "unreadable is not the same as absent";
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    const std::string path = temp.Write("data/0", "the old save");
    {
        // The disk is short of space only within this block, so the checks below run under normal
        // conditions.
        const NearlyFullDisk disk;
        EXPECT_THROW(host.GetFiles().Write(path, Bytes(100)), std::system_error);
    }
    EXPECT_EQ(temp.Read("data/0"), "the old save");
    EXPECT_EQ(temp.List("data"), std::vector<std::string>{"0"});
}

TEST_F(FilesTest, AWriteClearsWhatKilledWritesLeftAndNothingElse) {
    // A leftover is a name, ".draft-" and exactly six letters or digits. The draft-like names in
    // the other list each miss this in one way: five characters, seven, an underscore, or no name
    // before the dot.
    const std::vector<std::string> leftovers{"0.draft-Ab12Cz", "1.draft-000000", "0.damaged-1.draft-xYz789"};
    const std::vector<std::string> others{"0.backup",       "0.damaged-1",   "0.draft-Ab12C", "0.draft-Ab12Cz1",
                                          "0.draft-Ab_2Cz", ".draft-Ab12Cz", "notes.txt"};
    for (const std::string& name : leftovers) temp.Write("data/Save/" + name, "cut off");
    for (const std::string& name : others) temp.Write("data/Save/" + name, "the player's");
    // These two names fit the pattern, "folder" and "linked" having six letters, but a folder and
    // a symbolic link aren't plain files and must stay.
    std::filesystem::create_directory(temp / "data/Save/2.draft-folder");
    std::filesystem::create_symlink(temp / "data/Save/notes.txt", temp / "data/Save/3.draft-linked");

    Files& files = host.GetFiles();
    // Writing "0" clears the drafts of other files in the folder too, such as the one for "1".
    files.Write(files.DataFolder() + "/Save/0", AsBytes("whole"));

    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"0", "2.draft-folder", "3.draft-linked"});
    std::ranges::sort(expected);
    EXPECT_EQ(temp.List("data/Save"), expected);
    EXPECT_EQ(temp.Read("data/Save/notes.txt"), "the player's");
}

TEST_F(AssetsTest, AreFoundByBaseName) {
    AddAsset("Data/com.zip", "archive");
    AddAsset("Data/sound/snd.inf", "index");
    Assets& assets = host.GetAssets();
    EXPECT_EQ(AsText(assets.Load("Data/com").value()), "archive");
    EXPECT_EQ(AsText(assets.Load("Data/sound/snd").value()), "index");
    // A folder, the beginning of a name, and a name in other letter case must not match.
    for (const char* path : {"Data/sound", "Data/co", "Data/COM", "Nowhere/com"})
        EXPECT_FALSE(assets.Load(path)) << path;
}

TEST_F(AssetsTest, UnzipsAnArchiveAndRefusesADamagedOne) {
    std::string big;
    // The numbers make 88,890 digits, so the entry doesn't fit in a single buffer of 64 KiB.
    for (int i = 0; i < 20'000; ++i) big += std::to_string(i);
    const std::string archive = Samples::Zip({{"Big.txt", big}, {"empty", ""}});
    const auto entries = host.GetAssets().Unzip(AsBytes(archive));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Big.txt");
    EXPECT_EQ(AsText(entries[0].data), big);
    EXPECT_TRUE(entries[1].data.empty());

    std::string flipped = archive;
    // Flips one bit in the middle, which falls in the data of the large entry. The archive's
    // structure stays whole, so the damage has to be noticed in the content.
    flipped[archive.size() / 2] ^= 1;
    // The empty string must throw as well, not pass for an archive without entries.
    for (const std::string& damaged : {flipped, archive.substr(0, archive.size() / 2), std::string()}) {
        EXPECT_THROW(host.GetAssets().Unzip(AsBytes(damaged)), std::runtime_error) << damaged.size();
    }
}

}  // namespace
}  // namespace kabbit::platform
