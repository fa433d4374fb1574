/*
 * Checks the offers' documents, the joining of two copies of a player's history, and the choice of
 * the next offer. ReadOffers and ReadHistory turn JSON into the game's types, and a history is
 * read against a container so that its entries can point to their offers. The join cases build
 * histories directly with Entry and compare them as short text made by Summary. Times are given
 * relative to T0, which keeps the expected texts small.
 */
#include "liveops/offers/OfferChooser.h"
#include "liveops/offers/OfferModels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

OfferDataContainer ReadOffers(std::string_view text)
{
    return OfferDataContainerModel::FromJson(CloudJson::Parse(text)).ToData();
}

UserOfferHistory ReadHistory(std::string_view text, const OfferDataContainer& container)
{
    return UserOfferHistoryModel::FromJson(CloudJson::Parse(text)).ToData(container.Offers);
}

constexpr std::string_view THREE_OFFERS = R"({"offer_items": [{"uid": "A"}, {"uid": "B"}, {"uid": "C"}]})";

constexpr DateTime T0 = FromTicks(640'290'528'000'000'000);

// The offer pointer stays null, because the join cases are compared by id, start and purchase
// alone.
UserOfferHistoryItem Entry(const char* id, TimeSpan after, bool isBought = false)
{
    return {.OfferId = id, .Offer = nullptr, .StartTime = T0 + after, .Purchased = isBought};
}

// Each entry as its offer, a "+" when bought, and its start in whole seconds after T0; the round's start
// first.
std::string Summary(const UserOfferHistory& history)
{
    // Whole seconds hide a start that is 64 ticks late, since 64 ticks are 6.4 microseconds: it
    // still prints as 0. A start slightly before T0 would print as -1, because floor rounds down.
    const auto seconds = [](DateTime time) {
        return std::chrono::floor<std::chrono::seconds>(time - T0).count();
    };
    // A default DateTime means that the history has no round, and the text then begins with the
    // first entry.
    std::string text =
        history.RoundStart == DateTime{} ? "" : fmt::format("round@{}", seconds(history.RoundStart));
    for (const UserOfferHistoryItem& entry : history.Offers)
        text += fmt::format("{}{}{}@{}", text.empty() ? "" : " ", entry.OfferId, entry.Purchased ? "+" : "",
                            seconds(entry.StartTime));
    return text;
}

TEST(Offers, MissingMembersReadAsZeroAndWrongOnesAreRefused)
{
    const auto container =
        ReadOffers(R"({"settings": {"offer_time": 48}, "offer_items": [{"uid": "A", "boost_04": 3600}]})");
    // The document gives the time in hours.
    EXPECT_EQ(container.Settings.OfferTime, 48h);
    EXPECT_EQ(container.Settings.CooldownTime, 0h);
    EXPECT_EQ(container.Offers.at(0)->Boost4, 3600);
    EXPECT_EQ(container.Offers.at(0)->Crystals, 0);

    for (const char* text : {"7", R"({"offer_items": [7]})", R"({"offer_items": [{"cash": "much"}]})"})
        EXPECT_ANY_THROW(ReadOffers(text)) << text;
}

TEST(Offers, TheHistoryKeepsEveryDigitAndTheEntriesOfWithdrawnOffers)
{
    // The start ends in 1 and the coins are 2^96 - 1, the largest Decimal, so a passage through a
    // double would change either one. The id is in none of the three offers: the entry gets a null
    // offer but keeps its id, and is written back unchanged.
    const std::string text = R"({"offers":[{"offer_id":"gone","start_time":640290528000000001,)"
                             R"("purchased":true,"cash":12.5,"coins":79228162514264337593543950335}]})";
    const UserOfferHistory history = ReadHistory(text, ReadOffers(THREE_OFFERS));
    EXPECT_EQ(history.Offers.at(0).Offer, nullptr);
    EXPECT_EQ(CloudJson::Dump(UserOfferHistoryModel::FromData(history).ToJson()), text);
}

TEST(Offers, ARoundsStartIsKeptInTheHistory)
{
    const std::string text =
        R"({"offers":[{"offer_id":"B","start_time":640290564000000000,"purchased":false,)"
        R"("cash":0,"coins":0}],"round_start":640290564000000000})";
    const UserOfferHistory history = ReadHistory(text, ReadOffers(THREE_OFFERS));
    // The start is 36'000'000'000 ticks of 100 nanoseconds after T0, which is 3600 seconds.
    EXPECT_EQ(Summary(history), "round@3600 B@3600");
    EXPECT_EQ(CloudJson::Dump(UserOfferHistoryModel::FromData(history).ToJson()), text);
}

// The cloud's copy and the device's, joined either way round.
TEST(Offers, TwoCopiesOfAHistoryJoinWithoutLosingAChoiceOrAPurchase)
{
    struct Case {
        const char* name;
        UserOfferHistory one;
        UserOfferHistory other;
        const char* joined;
    };
    // Entries with the same offer and nearly the same start count as one, and a purchase on either
    // copy is kept: 64 ticks apart they merge, a second apart they stay two. If the rounds differ,
    // the copy with the later round wins whole, so the entries of the earlier round are dropped.
    // The last case shows that the round decides and not the entry's start: C began at 3h, before
    // the round's 4h, and is still kept.
    const Case cases[] = {
        {"bought on one copy", {{Entry("A", 0s, true)}}, {{Entry("A", 0s)}}, "A+@0"},
        {"a start that the cloud has rounded",
         {{Entry("A", TimeSpan(64))}},
         {{Entry("A", 0s, true)}},
         "A+@0"},
        {"the same offer chosen again a second later",
         {{Entry("A", 0s)}},
         {{Entry("A", 1s, true)}},
         "A@0 A+@1"},
        {"each device chose another",
         {{Entry("A", 0s), Entry("B", 1h)}},
         {{Entry("A", 0s), Entry("C", 2h, true)}},
         "A@0 B@3600 C+@7200"},
        {"a new round begun on one copy",
         {{Entry("A", 0s), Entry("B", 1h), Entry("C", 2h, true)}},
         {{Entry("B", 3h, true)}, T0 + 3h},
         "round@10800 B+@10800"},
        {"a new round on both copies",
         {{Entry("B", 3h)}, T0 + 3h},
         {{Entry("B", 3h), Entry("C", 4h, true)}, T0 + 3h},
         "round@10800 B@10800 C+@14400"},
        {"a round whose start the cloud has rounded up",
         {{Entry("B", 3h, true)}, T0 + 3h},
         {{Entry("B", 3h + TimeSpan(64))}, T0 + 3h + TimeSpan(64)},
         "round@10800 B+@10800"},
        {"a round begun on each copy",
         {{Entry("B", 3h)}, T0 + 3h},
         {{Entry("C", 4h)}, T0 + 4h},
         "round@14400 C@14400"},
        {"a round begun by a clock ahead of this device's",
         {{Entry("C", 3h, true)}, T0 + 4h},
         {{Entry("A", 0s)}},
         "round@14400 C+@10800"},
    };
    for (const auto& [name, one, other, joined] : cases) {
        EXPECT_EQ(Summary(UserOfferHistory::Join(one, other)), joined) << name;
        // The join must not depend on which copy comes first, or two devices could settle on
        // different histories.
        EXPECT_EQ(Summary(UserOfferHistory::Join(other, one)), joined) << name;
    }
}

TEST(Offers, AnAmountThatTheCloudSendsAsADoubleKeepsItsDigits)
{
    const auto offers = ReadOffers(THREE_OFFERS);
    const UserOfferHistory history = ReadHistory(R"({"offers":[{"cash":44.001023,"coins":1.5e3}]})", offers);
    EXPECT_EQ(history.Offers.at(0).Cash.ToString(), "44.001023");
    EXPECT_EQ(history.Offers.at(0).Coins.ToString(), "1500");
    // 1e40 is beyond the largest Decimal, about 7.9e28; a document with such an amount is refused,
    // not clamped.
    EXPECT_THROW(ReadHistory(R"({"offers":[{"cash":1e40}]})", offers), std::invalid_argument);
}

TEST(Offers, OnlyAnOfferThatHasNotHadItsTurnIsChosen)
{
    const auto container = ReadOffers(THREE_OFFERS);
    auto history = ReadHistory(R"({"offers": [{"offer_id": "A"}, {"offer_id": "C"}]})", container);
    // Neither entry carries a start, so they tie, and the first of them counts as the latest.
    EXPECT_EQ(history.Latest()->Offer, container.Offers[0]);

    Chance chance(1);
    SimpleOfferChooser chooser(chance);
    // A and C are in the history, so B is the one choice left, and repeated draws must not stray
    // from it.
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(chooser.ChooseOffer(container, history), container.Offers[1]);
    // The id alone marks B as used. With no offer left the chooser returns null, which a caller
    // has to expect.
    history.Offers.emplace_back().OfferId = "B";
    EXPECT_EQ(chooser.ChooseOffer(container, history), nullptr);
}

TEST(Offers, AmountsStopAtTheLargestDecimal)
{
    // An amount within range keeps its fraction, a very large one loses the half that no longer
    // fits, and one beyond the range stops at 2^96 - 1.
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"},
        {"1000000000000000000000000000.5", "1000000000000000000000000000"},
        {"1ZZ", "79228162514264337593543950335"}};
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(UserOfferHistoryItem::ToAmount(BigNumber(std::string_view(amount))),
                  Decimal::Parse(expected));
}

} // namespace
