/*
 * Checks how the construction document is parsed, checked for its version and applied to the game.
 * Apply writes the offline tables into static members of GameDesign and the advertisement limits
 * into the given object. Malformed values do not stop it: it logs them, then skips the row or
 * falls back on a default. Numbers are expected as text, and a plain JSON number counts as
 * malformed.
 */
#include "workshop/construction/ConstructionDocument.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using GameDocument::TryParseJson;
using GameDocument::ValidateJsonVersion;

namespace {

template <class Value>
using Rows = std::vector<std::pair<Value, BigInteger>>;

// value() throws when no table has been applied, so a test cannot pass on a missing table.
template <class Value>
Rows<Value> RowsOf(const DocumentTable<Value>& table)
{
    Rows<Value> rows;
    for (const auto& step : table.value())
        rows.emplace_back(step.Value, step.Cost);
    return rows;
}

class ConstructionDocumentTest : public testing::Test {
protected:
    // The tables are static and would otherwise carry over into the next test.
    ~ConstructionDocumentTest() override
    {
        GameDesign::OFFLINE_CASH_MULTIPLIER.reset();
        GameDesign::OFFLINE_CASH_TIME.reset();
    }

    void Apply(std::string_view text) { ConstructionDocument::Apply(TryParseJson(text).value(), limits); }
    bool Logged(const std::string& what) const { return log.Contains("JSON parse error. " + what); }

    Log::Recorder log;
    TimeWarpLimits limits;
};

} // namespace

TEST_F(ConstructionDocumentTest, OnlyAnObjectWithTheVersionAsTextIsAccepted)
{
    // The fourth text lacks its closing brace, and the last is a byte that cannot occur in UTF-8.
    for (const char* text : {"", "[]", "7", R"({"version": "7")", "\xFF"})
        EXPECT_FALSE(TryParseJson(text)) << text;
    EXPECT_TRUE(ValidateJsonVersion(*TryParseJson(R"({"version": "7"})"), "7"));
    // A version given as a number or left out is treated as a mismatch, even where the digits
    // agree.
    EXPECT_FALSE(ValidateJsonVersion(*TryParseJson(R"({"version": 7})"), "7"));
    EXPECT_FALSE(ValidateJsonVersion(*TryParseJson("{}"), "7"));
    EXPECT_TRUE(Logged("JSON Version malformed. Treating as version mismatch."));
}

TEST_F(ConstructionDocumentTest, EndlessNestingDoesNotOverflowTheStack)
{
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    const auto document = TryParseJson(R"({"a": )" + nested + R"(, "b": 1, "version": "7"})");
    EXPECT_TRUE(ValidateJsonVersion(document.value(), "7"));
}

TEST_F(ConstructionDocumentTest, BadRowsAreSkippedAndTheRestKeepTheirOrder)
{
    // The fraction's init_value is a number and not text, so 0.1 takes its place. The cost 1.5 is
    // not whole, and one entry is no object. In the time table values are minutes: 0.5 becomes 30
    // seconds, and 1e300 is too long for a TimeSpan.
    Apply(R"({"construction_offline_fraction": {"init_value": 0.5, "upgrades": [
                  {"cost": "1000000000000000000000000", "upgrade_value": "0.2"},
                  {"cost": "1.5", "upgrade_value": "0.3"}, "no object",
                  {"cost": "0", "upgrade_value": "4e-1"}]},
              "construction_offline_time": {"init_value": "0.5", "upgrades": [
                  {"cost": "5", "upgrade_value": "1e300"}, {"cost": "6", "upgrade_value": "90"}]}})");

    // The start value becomes a first row with cost 0. Rows are not sorted by cost, so the free
    // one stays behind the one that costs 10^24.
    EXPECT_EQ(RowsOf(GameDesign::OFFLINE_CASH_MULTIPLIER),
              (Rows<Decimal>{{0.1_dec, 0}, {0.2_dec, BigInteger::PowerOfTen(24)}, {0.4_dec, 0}}));
    EXPECT_EQ(RowsOf(GameDesign::OFFLINE_CASH_TIME), (Rows<TimeSpan>{{30s, 0}, {90min, 6}}));
    EXPECT_TRUE(Logged("construction offline fraction init_value malformed. Ignoring value."));
    EXPECT_TRUE(Logged("construction offline fraction upgrade cost malformed. Ignoring value."));
    EXPECT_TRUE(Logged("construction offline time upgrade value malformed. Ignoring value."));
}

TEST_F(ConstructionDocumentTest, WhatIsMissingGetsItsDefault)
{
    Apply(R"({"construction_offline_fraction": {"init_value": "0.25"},
              "ad_cap": {"ad_limit": "3", "rolling_window": 60, "ad_cool_off": "90"}})");

    EXPECT_EQ(RowsOf(GameDesign::OFFLINE_CASH_MULTIPLIER), (Rows<Decimal>{{0.25_dec, 0}}));
    EXPECT_EQ(RowsOf(GameDesign::OFFLINE_CASH_TIME), (Rows<TimeSpan>{{1h, 0}}));
    EXPECT_EQ(limits.maxConsequentAdsCount, 3);
    // The window came as a number and gets its default of 20 minutes. The cool-off is read in
    // seconds, unlike the offline time.
    EXPECT_EQ(limits.maxConsequentAdsTime, 20min);
    EXPECT_EQ(limits.banDuration, 90s);
    EXPECT_TRUE(Logged("construction offline fraction upgrades malformed. Ignoring upgrades list."));
    EXPECT_TRUE(Logged("construction offline time malformed. Ignoring object."));
    EXPECT_TRUE(Logged("cap data ad rolling window malformed. Ignoring value."));
}
