/*
 * Checks the path from art sources in text form to the pictures and motions that the game loads.
 * The tests write small sources into a temporary content folder, then compile them, build the
 * atlas or pack a bundle from them. Pictures are compared as rows of colour letters, with a dot
 * for an empty pixel. The fixture writes the palette, on which the sources rely for their colours,
 * and Source has to write a folder's art before it is compiled.
 */
#include <gtest/gtest.h>

#include "library/ui/ResourceManager.h"
#include "main/R.h"
#include "pack/Bundle.h"
#include "pack/Ids.h"
#include "pack/art/ArtCatalog.h"
#include "pack/art/Atlas.h"
#include "support/HostFixture.h"

namespace kabbit::pack {
namespace {

// A ramp lists its colours from dark to light, which is the order that the modifier darker steps
// through. Black belongs to no ramp.
constexpr std::string_view PALETTE =
    "colour k 000000\ncolour G 006000\ncolour g 00c000\ncolour R 600000\ncolour r c00000\n"
    "ramp green Gg\nramp red Rr\n";

/// The picture's rows, separated by blanks.
std::string Rows(const Picture& picture) {
    // The bounds need not start at 0,0, so the loops run over the box itself.
    const Box& box = picture.Bounds();
    std::string rows;
    for (int y = box.y; y < box.Bottom(); ++y) {
        if (y > box.y) rows += ' ';
        for (int x = box.x; x < box.Right(); ++x) rows += picture.At(x, y) ? picture.At(x, y).colour : '.';
    }
    return rows;
}

class PackArt : public HostFixture {
protected:
    PackArt() { temp.Write("content/art/palette.art", PALETTE); }

    /// Makes the text the folder's first source, and gives every motion that it doesn't name a plain one.
    void Source(const std::string& folder, const std::string& text) {
        temp.Write("content/art/" + folder + "/a.art", text);
        std::string rest = "map dot = k\n";
        for (const NamedId& id : MotionIds(folder)) {
            const std::string name(id.name);
            // The name counts as given only with a blank on both sides, so that one name inside a
            // longer one doesn't match. The filler has its hit marker after a first frame, because
            // attacks are refused without a marker or with one in frame 0.
            if (text.find(" " + name + " ") == std::string::npos) rest += "motion " + name + " = dot hit=0,0 dot\n";
        }
        temp.Write("content/art/" + folder + "/rest.art", rest);
    }

    Path Content() const { return temp / "content"; }
};

TEST_F(PackArt, ExpressionsGiveTheExpectedPixels) {
    // The short row of a is filled up with an empty pixel. Positive rotation is clockwise, and
    // mirror=1 shares the middle column instead of doubling it. The colour swap happens in one
    // pass, so green turned red isn't turned back. The outline touches the sides of pixels but not
    // their corners, and darker leaves G alone, as it is the darkest of its ramp. Shrinking the
    // face by one row takes a plain one and keeps both rows with k.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "gG r."},
        {"a:flip", "Gg .r"},
        {"a:rot=90", "rg .G"},
        {"a:rot=-90", "G. gr"},
        {"a:mirror", "gGGg r..r"},
        {"a:mirror=1", "gGg r.r"},
        {"a:green>red,red>green", "rR g."},
        {"a:scale=2,1", "ggGG rr.."},
        {"a:darker", "GG R."},
        {"a:outline", ".kk. kgGk krk. .k.."},
        {"(a+a@1,1):G>k", "gk. rgk .r."},
        {"a:box=4,2", ".gG. .r.."},
        {"face:grow=0,-1", "ggg ggg gkg gkg ggg"},
    };
    for (const auto& [expression, rows] : cases) {
        Source("auren", "map a = gG r\nmap face = ggg ggg gkg gkg ggg ggg\nimage it = " + expression);
        EXPECT_EQ(Rows(CompileArt(Content(), "auren").images.at(0).picture), rows) << expression;
    }
}

TEST_F(PackArt, TemplatesTakeDefaultsNamesAndSums) {
    // The loop includes its upper end. It draws bar 0 with width 1 and bar 1 with width 2, which
    // are 2*1-1 = 1 and 2*2-1 = 3 pixels long. The last bar takes the default width 2, so it has 3
    // pixels too, in the colour given by name.
    Source("auren", R"(
        template bar y width=2 paint=g
          rect $paint 0 $y {2*width-1} 1
        end
        pic stairs
          for i 0..1
            bar $i {i+1}
          end
          bar 2 paint=r
        end
        image it = stairs)");
    EXPECT_EQ(Rows(CompileArt(Content(), "auren").images.at(0).picture), "g.. ggg rrr");
}

TEST_F(PackArt, BadSourcesAreRefusedWithFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"map b\ngg\ngZ\nend", "a.art:4: unknown colour 'Z'"},
        {"pic b = a+hat", "a.art:2: unknown picture 'hat'"},
        {"pic b = dot", "a.art:2: unknown picture 'dot'"},
        {"pic b = a:spin", "a.art:2: unknown modifier 'spin'"},
        {"pic b\nrect g 0 0 4\nend", "a.art:3: 'rect' needs more arguments"},
        {"pic b\nput a", "a.art:2: this block has no 'end'"},
        {"motion BAT_DANCE = a", "a.art:2: the game has no id named 'BAT_DANCE'"},
        {"motion BAT_WALK = a\nmotion BAT_WALK = a", "a.art:3: 'BAT_WALK' is defined twice"},
        {"motion BAT_ATTACK = a*5", "a.art:2: BAT_ATTACK has no hit marker"},
        {"motion BAT_ATTACK = hit=0,0 a*5", "a.art:2: BAT_ATTACK hits in frame 0"},
        {"motion BAT_WALK = a:scale=27", "a.art:2: frame 0 of BAT_WALK is 27x27"},
        {"template t p\npic b = $p\nend\nt hat", "a.art:5: unknown picture 'hat' (in the template at"},
        {"template t\nt\nend\nt", "a.art:5: 't' calls itself without end"},
        {"include a.art", "includes itself"},
        {"figure f\nvariant v g>r\nmotion BOMB_THROW = a:scale=200", "a.art:2: the poses and variants of f do not fit"},
    };
    for (const auto& [text, message] : cases) {
        Source("enemy", "map a = g\n" + text);
        try {
            // The last case is about pictures that don't fit, so the sources go through the
            // building of the atlas and not just through compiling.
            BuildAtlas(Content(), "enemy");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(PackArt, AMissingMotionIsRefused) {
    // Written without Source, which would fill in the missing motions. One line gives the same
    // frames to both FIELD and TREE.
    temp.Write("content/art/chip/a.art", "map a = g\nmotion FIELD,TREE = a");
    EXPECT_THROW(CheckArt(CompileArt(Content(), "chip")), SourceError);
}

TEST_F(PackArt, TheGameLoadsAPackedAttack) {
    // Three frames of a, a hit marker, three frames of a moved 6 to the left, and two empty frames
    // make 8. The marker takes no frame of its own but belongs to the one that follows, frame 3.
    Source("enemy", "map a = .... .gg. gggg\nmotion BAT_ATTACK = a*3 hit=-9,-4 a@-6,0*3 -*2");
    PackPart("enemy", Content(), temp / "bundle");
    const ResourceManager folder("enemy");
    const Motion& attack = folder.GetMotion(R::Enemy::MOTION_BAT_ATTACK);

    ASSERT_EQ(attack.Length(), 8);
    for (int frame = 0; frame < attack.Length(); ++frame) {
        const Sprite body = attack.GetSprite(frame, 0).value();
        EXPECT_EQ(body.TexId >= 0, frame < 6) << frame;
        // A held pose must not slide towards the next one.
        if (frame < 6) {
            // The empty top row of a is cropped, which leaves 4x2 pixels. They are centred on x =
            // 0 and stand on y = 0, so the corner is at -2,-2, and at -2 - 6 = -8 after the move.
            EXPECT_EQ(std::tuple(body.X, body.Y, body.W, body.H), std::tuple(frame < 3 ? -2 : -8, -2, 4, 2)) << frame;
        }
        // The hit marker is the second sprite of its frame, known by the texture id -100. Other
        // frames have -1 there.
        EXPECT_EQ(attack.GetSprite(frame, 1).value().TexId, frame == 3 ? -100 : -1) << frame;
    }
    EXPECT_EQ(attack.GetSprite(3, 1)->X, -9);
    EXPECT_EQ(attack.GetSprite(3, 1)->Y, -4);

    const Sprite first = attack.GetSprite(0, 0).value();
    // The atlas is built again from the same sources, and the sprite's rectangle has to cut the
    // same pixels out of it.
    const Picture sheet = BuildAtlas(Content(), "enemy").textures.at(first.TexId);
    EXPECT_EQ(Rows(sheet.Cropped({first.U, first.V, first.W, first.H})), ".gg. gggg");
    const Image& image = folder.GetImage(first.TexId);
    image.Active();
    EXPECT_EQ(image.Width(), sheet.Bounds().w);
}

TEST_F(PackArt, TablesFindVariantsAndCellsWhereTheyLie) {
    Source("enemy", "figure bat\nvariant dark g>G\nvariant hot green>red\nmap a = gG gg\nmotion BAT_WALK = a a:flip");
    Source("auren", "map a = g\nsheet ICON 1 1 2 = a b=a:g>G c=a:g>r");
    ArtCatalog catalog(Content());

    const auto [texture, column, row, w, h] = catalog.Variant("enemy", "BAT_WALK", "hot", {});
    const Atlas enemy = BuildAtlas(Content(), "enemy");
    const MotionArt& walk = enemy.artwork.motions.front();
    // Frame 1 is the flipped picture, Gg over gg, which the variant hot turns into Rr over rr. The
    // catalogue's column and row count in steps of w and h from the place of the plain frame.
    const Slot slot = enemy.Find(walk, walk.Frame(1));
    ASSERT_EQ(slot.texture, texture);
    EXPECT_EQ(Rows(enemy.textures[texture].Cropped({slot.at.x + column * w, slot.at.y + row * h, 2, 2})), "Rr rr");

    const SheetCell cell = catalog.Cell("auren", "ICON", "c", {});
    const Atlas auren = BuildAtlas(Content(), "auren");
    EXPECT_EQ(auren.textures[auren.iconSheets.at("ICON")].At(cell.u, cell.v).colour, 'r');
}

TEST_F(PackArt, ArchivesRepeatAndCarryNoDate) {
    // The scattered picture is part of the comparison on purpose: its placement must come out the
    // same in both runs.
    Source("chip", "map a = gG r\npic b\nscatter 0 0 20 20 9 1 a\nend\nmotion TREE = b");
    PackPart("chip", Content(), temp / "one");
    PackPart("chip", Content(), temp / "two");
    const std::string archive = temp.Read("one/Data/chip.zip");
    EXPECT_EQ(archive, temp.Read("two/Data/chip.zip"));
    // The first entry's time and date: midnight on 1 January 1980.
    EXPECT_EQ(archive.substr(10, 4), std::string("\0\0\x21\0", 4));
}

}  // namespace
}  // namespace kabbit::pack
