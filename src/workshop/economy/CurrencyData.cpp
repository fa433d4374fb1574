/*
 * Turns what a scene declares about a currency, loosely typed maps and lists, into the typed
 * CurrencySetup. ToSetup passes each list through ToList with the converter for its kind of
 * record, and the converters pick the fields by key.
 */
#include "workshop/economy/CurrencyData.h"

namespace {

std::string Text(const QVariantMap& record, const char* key)
{
    // A const map gives an invalid QVariant for an absent key, so the text comes out empty.
    return record[key].toString().toStdString();
}

template <class Kind>
Kind ToBoost(const QVariantMap& record)
{
    // An absent or unreadable number becomes 0 without an error.
    return Kind(record["id"].toUInt(), Decimal(record["multiplier"].toDouble()),
                FromSeconds(record["durationSeconds"].toDouble()), record["cost"].toInt());
}

CurrencyShopOffer ToOffer(const QVariantMap& record)
{
    return {record["cost"].toInt(), Text(record, "icon"), BigNumber(Text(record, "amount"))};
}

BoostIconContainer ToBoostIcon(const QVariantMap& record)
{
    return {record["multiplier"].toInt(), Text(record, "icon")};
}

template <class Value>
std::vector<Value> ToList(const QVariantList& records, Value (*convert)(const QVariantMap&))
{
    std::vector<Value> values;
    for (const QVariant& record : records)
        values.push_back(convert(record.toMap()));
    return values;
}

} // namespace

CurrencySetup CurrencyData::ToSetup() const
{
    // Designated initializers must follow the order in which CurrencySetup declares its members.
    return {.defaultAmount = BigNumber(defaultAmount.toStdString()),
            .freeBoost = ToBoost<FreeBoost>(freeBoost),
            .purchasableBoosts = ToList(purchasableBoosts, ToBoost<InventoryBoost>),
            .purchaseOffers = ToList(purchaseOffers, ToOffer),
            .pictures = {.icon = icon.toStdString(),
                         .offlineTimeIcon = offlineTimeIcon.toStdString(),
                         .boostButtonIcon = boostButtonIcon.toStdString(),
                         .timewarpButtonIcon = timewarpButtonIcon.toStdString(),
                         .offlineProductionIcon = offlineProductionIcon.toStdString(),
                         .boostIcons = ToList(boostIcons, ToBoostIcon)}};
}
