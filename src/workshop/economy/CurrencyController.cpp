/*
 * Owns the currencies in a map by name, and keeps direct pointers to cash and coins, which it
 * creates once the component is complete. Their offline limits start from GameDesign's tables,
 * which must be filled before cash is reset. Each frame the free boosts of the currencies in the
 * map are checked against the clock.
 */
#include "workshop/economy/CurrencyController.h"

#include "engine/Engine.h"
#include "vehicles/design/GameDesign.h"

#include <stdexcept>

namespace {

// Takes the value of the first row. ConstructionDocument::Apply leaves both cash tables with one,
// so for cash a throw means that no document has been applied yet.
template <class Value>
const Value& StartingValue(const DocumentTable<Value>& table)
{
    if (!table || table->empty())
        throw std::logic_error("An offline income table is needed before its document has been read.");
    return table->front().Value;
}

// Cash and an event's currency start alike.
void ResetConstructionCurrency(Currency& currency)
{
    // Comes first, so that it cannot undo the values set below.
    currency.ResetToDefault();
    currency.OfflineMaxTime = StartingValue(GameDesign::OFFLINE_CASH_TIME);
    currency.OfflineProductionModifier = StartingValue(GameDesign::OFFLINE_CASH_MULTIPLIER);
    currency.GeneratorProduction = GameDesign::DEFAULT_CLICKER_PRODUCTION;
}

// A clock that was set back would keep the free boost from coming again: it was neither last started nor
// given in the future. (The boosts themselves keep to the clock in their controller.)
void KeepFreeBoostToClock(Currency& currency, DateTime now)
{
    FreeBoost& freeBoost = currency.FreeBoost();
    // Read before the times change. If the clock goes back to 10:00 after a boost given at 11:00
    // and started at 11:30, both times become 10:00, and equal times still count as used.
    const bool wasUsed = freeBoost.LastActivationTime >= freeBoost.LastGiveawayTime;
    if (freeBoost.LastGiveawayTime > now)
        freeBoost.LastGiveawayTime = now;
    if (freeBoost.LastActivationTime > now)
        freeBoost.LastActivationTime = now;
    if (wasUsed && freeBoost.LastGiveawayTime)
        freeBoost.LastActivationTime = std::max(freeBoost.LastActivationTime, freeBoost.LastGiveawayTime);
}

} // namespace

void CurrencyController::componentComplete()
{
    Component::componentComplete();
    const auto create = [](const CurrencyData* data) {
        return std::make_unique<SerializedCurrency>(Engine::Get().clock, data->ToSetup());
    };
    // The pointers stay good as the map grows, because each currency sits behind its own
    // unique_ptr.
    cashCurrency = &AddCurrency(DEFAULT_CONSTRUCTION_CURRENCY_NAME, create(cash));
    coinCurrency = &AddCurrency(DEFAULT_CAMPAIGN_CURRENCY_NAME, create(coin));
    // Coins are credited by the campaign.
    currencyProducer->ProduceCurrency(Cash());
}

void CurrencyController::OnFrame()
{
    // Done in every frame, so a clock that is set back during play is noticed too.
    for (const auto& [name, currency] : currencies)
        KeepFreeBoostToClock(*currency, Now());
}

// Callers must check for null, the answer to an unknown name.
Currency* CurrencyController::GetCurrency(std::string_view currencyName) const
{
    if (const auto found = currencies.find(currencyName); found != currencies.end())
        return found->second.get();
    Log::Error(fmt::format("No currency with name {}", currencyName));
    return nullptr;
}

Currency& CurrencyController::AddCurrency(const std::string& currencyName, std::unique_ptr<Currency> currency)
{
    // For a name already taken, try_emplace leaves the existing currency untouched, and the new
    // one is destroyed as the exception leaves.
    const auto [entry, isNew] = currencies.try_emplace(currencyName, std::move(currency));
    if (!isNew)
        throw std::invalid_argument("There already is a currency with name " + currencyName);
    return *entry->second;
}

// Throws while the cash tables are unset. Coins skip an unset table and keep what their own reset
// gave them.
void CurrencyController::ResetDefaultCurrencies()
{
    ResetConstructionCurrency(Cash());

    Coins().ResetToDefault();
    // These tables come with the campaign, which may not have been opened yet.
    if (GameDesign::OFFLINE_COIN_TIME)
        Coins().OfflineMaxTime = StartingValue(GameDesign::OFFLINE_COIN_TIME);
    if (GameDesign::OFFLINE_COIN_MULTIPLIER)
        Coins().OfflineProductionModifier = StartingValue(GameDesign::OFFLINE_COIN_MULTIPLIER);
}

// The caller owns the result. It is not entered in the map, so GetCurrency does not find it.
std::unique_ptr<RuntimeCurrency> CurrencyController::CreateConstructionCurrency()
{
    CurrencySetup setup{.defaultAmount = GameDesign::DEFAULT_CASH,
                        .freeBoost = {0, 2, 5min},
                        .purchasableBoosts = {{1, 4, 4min, 15}, {2, 6, 6min, 50}, {3, 8, 8min, 80}}};
    auto currency = std::make_unique<RuntimeCurrency>(Engine::Get().clock, std::move(setup));
    // Needs the offline cash tables, like the reset of cash itself.
    ResetConstructionCurrency(*currency);
    // Set after the reset, so that the reset cannot replace it.
    currency->BaseProduction = 1;
    return currency;
}
