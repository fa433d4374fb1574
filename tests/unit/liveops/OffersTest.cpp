#include "liveops/offers/OfferChooser.h"
#include "liveops/offers/OfferModels.h"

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

TEST(Offers, MissingMembersReadAsZeroAndWrongOnesAreRefused)
{
    const auto container =
        ReadOffers(R"({"settings": {"offer_time": 48}, "offer_items": [{"uid": "A", "boost_04": 3600}]})");
    EXPECT_EQ(container.Settings.OfferTime, 48h);
    EXPECT_EQ(container.Settings.CooldownTime, 0h);
    EXPECT_EQ(container.Offers.at(0)->Boost4, 3600);
    EXPECT_EQ(container.Offers.at(0)->Crystals, 0);

    for (const char* text : {"7", R"({"offer_items": [7]})", R"({"offer_items": [{"cash": "much"}]})"})
        EXPECT_ANY_THROW(ReadOffers(text)) << text;
}

TEST(Offers, TheHistoryKeepsEveryDigitAndTheEntriesOfWithdrawnOffers)
{
    const std::string text = R"({"offers":[{"offer_id":"gone","start_time":640290528000000001,)"
                             R"("purchased":true,"cash":12.5,"coins":79228162514264337593543950335}]})";
    const UserOfferHistory history = ReadHistory(text, ReadOffers(THREE_OFFERS));
    EXPECT_EQ(history.Offers.at(0).Offer, nullptr);
    EXPECT_EQ(CloudJson::Dump(UserOfferHistoryModel::FromData(history).ToJson()), text);
}

TEST(Offers, AnAmountThatTheCloudSendsAsADoubleKeepsItsDigits)
{
    const auto offers = ReadOffers(THREE_OFFERS);
    const UserOfferHistory history = ReadHistory(R"({"offers":[{"cash":44.001023,"coins":1.5e3}]})", offers);
    EXPECT_EQ(history.Offers.at(0).Cash.ToString(), "44.001023");
    EXPECT_EQ(history.Offers.at(0).Coins.ToString(), "1500");
    EXPECT_THROW(ReadHistory(R"({"offers":[{"cash":1e40}]})", offers), std::invalid_argument);
}

TEST(Offers, OnlyAnOfferThatHasNotHadItsTurnIsChosen)
{
    const auto container = ReadOffers(THREE_OFFERS);
    auto history = ReadHistory(R"({"offers": [{"offer_id": "A"}, {"offer_id": "C"}]})", container);
    EXPECT_EQ(history.Latest()->Offer, container.Offers[0]);

    Chance chance(1);
    SimpleOfferChooser chooser(chance);
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(chooser.ChooseOffer(container, history), container.Offers[1]);
    history.Offers.emplace_back().OfferId = "B";
    EXPECT_EQ(chooser.ChooseOffer(container, history), nullptr);
}

TEST(Offers, AmountsStopAtTheLargestDecimal)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"},
        {"1000000000000000000000000000.5", "1000000000000000000000000000"},
        {"1ZZ", "79228162514264337593543950335"}};
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(UserOfferHistoryItem::ToAmount(BigNumber(std::string_view(amount))),
                  Decimal::Parse(expected));
}

} // namespace
