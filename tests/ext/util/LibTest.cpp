/*
 * Checks the general helpers: random draws, sorting, whole-number arithmetic, splitting an amount
 * into pieces, and the pass that changes the language of loaded data. The random tests either
 * measure frequencies over many draws or reseed the shared generator and compare sequences, which
 * shows exactly how many numbers a call has used. The sorting and splitting tests need no host and
 * so do without the fixture. The language test fills static record lists and must empty them
 * again.
 */
#include <algorithm>
#include <set>
#include <thread>

#include "data/Ability.h"
#include "data/Translate.h"
#include "ext/util/Lib.h"
#include "library/util/Language.h"
#include "main/Xls.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

using Ints = std::vector<int>;

class LibTest : public HostFixture {};

template <class Draw>
double HitRate(Draw draw) {
    // With this many draws the standard deviation of the rate is at most 0.0016, which is what the
    // tolerances of the callers are measured against.
    constexpr int DRAWS = 100'000;
    int hits = 0;
    for (int i = 0; i < DRAWS; ++i) hits += draw() ? 1 : 0;
    return static_cast<double>(hits) / DRAWS;
}

Ints RawDraws(int count) {
    Ints draws(count);
    for (int& draw : draws) draw = Lib::GetRand(0);
    return draws;
}

TEST_F(LibTest, ChancesHaveTheOddsTheScreensQuote) {
    // The draw runs from 0 to 100 and hits when it is not above the chance, so 0 still hits once
    // in 101 and only a negative chance never does.
    EXPECT_NEAR(HitRate([] { return Lib::RandomChoice(0); }), 1.0 / 101, 0.002);
    EXPECT_EQ(HitRate([] { return Lib::RandomChoice(-1); }), 0);
    EXPECT_EQ(HitRate([] { return Lib::RandomChoice(100); }), 1);

    // The ratio is cut to a whole number of tenths, or of hundredths when it is below a tenth:
    // 0.19 becomes 1 in a draw from 0 to 10, two hits in 11, and 0.05 becomes 5 in a draw from 0
    // to 100, six in 101.
    const std::pair<float, double> odds[] = {
        {0, 0},           {1e-7F, 0}, {0.19f, 2.0 / 11}, {0.7f, 8.0 / 11}, {0.05f, 6.0 / 101}, {0.999f, 10.0 / 11},
        {0.1f, 2.0 / 11}, {2, 1}};
    for (const auto& [ratio, chance] : odds) {
        EXPECT_NEAR(HitRate([r = ratio] { return Lib::RandomChoiceF(r); }), chance, 0.004) << ratio;
    }
}

TEST_F(LibTest, RangesIncludeTheRightBounds) {
    std::set<int> between;
    std::set<int> below;
    // Enough rounds that missing one of the four values is practically impossible.
    for (int i = 0; i < 200; ++i) {
        // The bounds may come in either order and both are included. Random leaves out its bound
        // and ignores the sign, and GetRandTable leaves out the upper one unless both are equal.
        between.insert(Lib::GetRand(5, 2));
        below.insert(Lib::Random(-3));
    }
    EXPECT_EQ(between, (std::set{2, 3, 4, 5}));
    EXPECT_EQ(below, (std::set{0, 1, 2}));

    Ints table = Lib::GetRandTable(5, 2);
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, (Ints{2, 3, 4}));
    EXPECT_EQ(Lib::GetRandTable(5, 5), Ints{5});
    EXPECT_EQ(Lib::GetRandTable(0), Ints{});
}

TEST_F(LibTest, EmptyRangesDrawNothing) {
    Lib::SeedRandom(3);
    const Ints expected = RawDraws(1);
    // Seeded again to replay the sequence: had either call below used a number, the next raw draw
    // would be the second one and not the first.
    Lib::SeedRandom(3);
    EXPECT_EQ(Lib::Random(0), 0);
    EXPECT_EQ(Lib::GetRand(3, 3), 3);
    EXPECT_EQ(RawDraws(1), expected);
}

TEST_F(LibTest, TwoThreadsShareOneUnbrokenSequence) {
    constexpr int EACH = 50'000;
    Lib::SeedRandom(1);
    Ints expected = RawDraws(2 * EACH);

    Lib::SeedRandom(1);
    Ints theirs;
    std::thread other([&] { theirs = RawDraws(EACH); });
    Ints all = RawDraws(EACH);
    other.join();
    all.insert(all.end(), theirs.begin(), theirs.end());

    // How the threads interleave is open, so only the collected numbers can be compared. A draw
    // lost or handed out twice would still show up after sorting.
    std::sort(expected.begin(), expected.end());
    std::sort(all.begin(), all.end());
    EXPECT_TRUE(all == expected);
}

TEST(LibSortTest, TiesKeepTheirOrderUpwardsAndReverseDownwards) {
    const auto sorted = [](bool upsort, std::string items, int length = -1) {
        return Lib::Sort(
            upsort, items, [](char c) { return std::tolower(c); }, length);
    };
    // B and b compare equal. Sorting with false keeps them in their order, and with true the
    // result is the exact reverse, so they swap.
    EXPECT_EQ(sorted(false, "dBeacb"), "aBbcde");
    EXPECT_EQ(sorted(true, "dBeacb"), "edcbBa");
    // Only the first two items are sorted; the rest stay in place.
    EXPECT_EQ(sorted(false, "dcba", 2), "cdba");

    std::vector<double> close{0.0005, 0.0};
    EXPECT_EQ(Lib::Sort(false, close, [](double v) { return v; })[0], 0.0005) << "too close to go by value";
}

TEST(LibSortTest, AJudgeMayItselfSort) {
    std::vector<Ints> lists{{9, 3}, {8, 1, 7}, {2}};
    // The keys are the smallest items, 3, 1 and 2. Each is found by a nested sort, which must not
    // disturb the working data of the outer one and leaves the inner lists sorted too.
    Lib::Sort(false, lists, [](Ints& list) { return Lib::Sort(false, list, [](int v) { return v; })[0]; });
    EXPECT_EQ(lists, (std::vector<Ints>{{1, 7, 8}, {2}, {3, 9}}));
}

TEST(LibSortTest, QuickSortMovesItemsWithTheirKeys) {
    std::vector<std::int64_t> keys{5, 1, 5, 3, 0};
    std::string items = "abcde";
    Lib::QuickSort(keys, 0, items);
    Lib::QuickSort(keys, 4, items);
    EXPECT_EQ(keys, (std::vector<std::int64_t>{1, 3, 5, 5, 0}));
    // The two keys of 5 belonged to a and c, which come out swapped, so ties have no promised
    // order here. The fifth pair lies beyond the length of 4 and does not move.
    EXPECT_EQ(items, "bdcae");
    EXPECT_EQ(Lib::SortAry(true, items, [](char c) { return c; }), "edcba");
}

TEST_F(LibTest, NumbersRoundAsTheRulesExpect) {
    // The position runs from 0 to 4096, so 2048 is halfway: 2 * 0.5 * 0.5 * 100 = 50. Larger
    // positions stop at the end value.
    EXPECT_EQ(Lib::Bezier(0, 100, 0, 2048), 50);
    EXPECT_EQ(Lib::Bezier(1, 2, 3, 5000), 3);
    // The step is cut first, 4096 / 3 = 1365, so the last frame reaches 4095 and not 4096, and
    // 4095 * 4095 / 4096 gives 4094.
    EXPECT_EQ(Lib::Bezier(0, 0, 4096, 3, 3), 4094);
    EXPECT_EQ(Lib::BezierF(0, -20, 0, 2048), -10);
    EXPECT_EQ(Lib::Easing2(0, 10, 0, 20, 19), 1);
    EXPECT_EQ(Lib::Easing2(0, 10, 7, 1, 0), 7);

    // Ten percent of 3 is 0.3, but a value other than 0 does not shrink to nothing; it stays at 1
    // with its sign. Otherwise the result is cut towards zero, as with -127.5.
    EXPECT_EQ(Lib::GetRatioValue(3, 10, 10), 1);
    EXPECT_EQ(Lib::GetRatioValue(-3, 10, 10), -1);
    EXPECT_EQ(Lib::GetRatioValue(0, 10, 10), 0);
    EXPECT_EQ(Lib::GetRatioValue(-255, 50, 50), -127);

    // In doubles, 0.29 * 100 is slightly below 29 and would be cut to 28.
    EXPECT_EQ(Lib::GetRatio(29, 100), 29) << "whole numbers must not go through floating point";
    EXPECT_EQ(Lib::GetRatio(5, 4), 100);
    EXPECT_EQ(Lib::GetRatio(2.0, 3), 66);
    EXPECT_EQ(Lib::GetRatio(3, 0), 0);

    // Level 4 of 10 lies 3 of 9 steps along the way: 5 + 45 * 3 / 9 = 20. With a top level of 1
    // there are no steps to divide by, and the lowest value is returned.
    EXPECT_EQ(Lib::GetLvParam(4, 10, 5, 50), 20);
    EXPECT_EQ(Lib::GetLvParam(3, 1, 5, 50), 5);
    EXPECT_EQ(Lib::Pow(5), 8);
    EXPECT_EQ(Lib::Pow(8), 8);
    // The upper bound wins when the bounds cross.
    EXPECT_EQ(Lib::Clamp(0, 0, -1), -1);
}

TEST(LibDivValueTest, ScalesTheTableUntilThePiecesAreFewEnough) {
    const auto pieces = [](float value) {
        std::vector<float> amounts;
        for (const auto& piece : Lib::DivValueF(value, 10, std::array{1.0f, 5.0f, 10.0f}, 0.5f)) {
            amounts.push_back(piece[0]);
        }
        return amounts;
    };
    EXPECT_EQ(pieces(0), std::vector<float>{});
    EXPECT_EQ(pieces(0.3f), std::vector{0.3f});
    // The pieces always add up to the value, here 4 * 1 + 2 * 0.5, and number at most ten.
    EXPECT_EQ(pieces(5), (std::vector<float>{1, 1, 1, 1, 0.5, 0.5}));
    EXPECT_EQ(pieces(12), (std::vector<float>{2, 2, 2, 2, 2, 0.5, 0.5, 0.5, 0.5}));
    // Each piece carries its place in the table, 0 for 10 and 1 for 5. The remainder of 2 matches
    // no entry and carries 0.
    EXPECT_EQ(Lib::DivValue(17, 5, std::array{10, 5}), (std::vector<std::array<int, 2>>{{10, 0}, {5, 1}, {2, 0}}));
}

TEST(LibDivValueTest, EndsWithTheWholeAmountWhenNoScaleIsEnough) {
    const auto pieces = Lib::DivValueF(8, 2, std::array{100.0f}, 0.5f);
    // Only two pieces are allowed, so the second takes all that is left, 8 - 0.5 = 7.5.
    EXPECT_EQ(pieces, (std::vector<std::array<float, 2>>{{0.5f, 0}, {7.5f, 0}}));
}

TEST_F(LibTest, TheLanguagePassJoinsTheTranslationRecordsAndRetranslatesTheRest) {
    Xls::TranslateList().Add(0).text_ = {{"剣"}, {"Sword"}, {"劍"}};
    Xls::TranslateList().Add(2).text_ = {{"盾"}, {"Shield"}, {"盾牌"}};
    Ability& ability = Xls::AbilityList().Add(0);
    ability.name_ = "盾";
    // The first text has a translation record and the second has none, so it must come through
    // every pass unchanged.
    const std::vector<TLText> texts = Lib::StaticString({"剣", "弓"});

    Language::SetCurrent(Language::ENGLISH);
    Lib::UpdateLanguage(-1, -1);
    EXPECT_EQ(ability.name_, "Shield");
    EXPECT_EQ(texts[0].Text(), "Sword");
    EXPECT_EQ(texts[1].Text(), "弓");

    Language::SetCurrent(Language::ZH_TW);
    // The name is a plain string that now reads Shield, so the pass needs the previous language to
    // find its record again.
    Lib::UpdateLanguage(Language::ENGLISH, Language::ZH_TW);
    EXPECT_EQ(ability.name_, "盾牌");
    EXPECT_EQ(texts[0].Text(), "劍");
    // The lists are static and would carry these records into later tests. The checks above do not
    // stop on failure, so this line is still reached.
    Xls::Clear();
}

}  // namespace
}  // namespace kabbit
