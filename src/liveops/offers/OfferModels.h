#pragma once

#include "liveops/offers/UserOfferHistory.h"
#include "services/cloud/CloudJson.h"

// The two cloud documents behind the offers. A missing member reads as zero or empty; one of the wrong kind
// makes FromJson throw.

// The same for every player, and never written by the game.
struct OfferDataContainerModel {
    static constexpr std::string_view DATA_PATH = "offers";

    static OfferDataContainerModel FromJson(const CloudJson::Json& json);
    CloudJson::Json ToJson() const { return document; }
    OfferDataContainer ToData() const { return container; }

    CloudJson::Json document;
    OfferDataContainer container;
};

struct UserOfferHistoryModel {
    static constexpr std::string_view DATA_PATH = "users/{user}/offer_history";

    static UserOfferHistoryModel FromJson(const CloudJson::Json& json);
    static UserOfferHistoryModel FromData(const UserOfferHistory& history)
    {
        return {history.Offers, history.RoundStart};
    }
    CloudJson::Json ToJson() const;
    // Gives each entry the first of these offers that has its id.
    UserOfferHistory ToData(const OfferList& offers) const;

    std::vector<UserOfferHistoryItem> Offers;
    // Left out of the document while the history has never been emptied, which reads the same.
    DateTime RoundStart;
};
