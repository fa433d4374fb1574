#pragma once

#include "engine/scene/Scene.h"
#include "liveops/offers/OfferChooser.h"

#include <optional>

// Loads the offers and the player's history of them, chooses the next one and records what was bought.
class OffersManager : public Component, public Single<OffersManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Loading has ended, with or without offers. False again while another player's history is on its way.
    bool Initialized() const { return initialized; }
    bool OffersAvailable() const { return _offer.has_value(); }
    OfferList Offers() const { return _offer ? _offer->Offers : OfferList{}; }
    TimeSpan OfferTime() const { return _offer ? _offer->Settings.OfferTime : 48h; }
    TimeSpan CooldownTime() const { return _offer ? _offer->Settings.CooldownTime : 24h; }

    // Null when there is none. It lasts until the history next changes.
    UserOfferHistoryItem* PreviousOffer() { return _history.Latest(); }
    DateTime PreviousOfferStartTime() { return PreviousOffer() ? PreviousOffer()->StartTime : DateTime{}; }

    // Takes the production per second. The chosen offer becomes the previous one; null when there is none.
    std::shared_ptr<const OfferData> ChooseOffer(const BigNumber& cashProduction,
                                                 const BigNumber& coinsProduction);
    void OfferPurchased(UserOfferHistoryItem& entry);

    GenericGameEvent<> OnInitialized;
    // The history is another: someone has signed in or out, or another device's has come. The offer on show
    // may be another.
    GenericGameEvent<> OnHistoryDropped;

private:
    void OnFirstFrame() override;

    void OnOffersFetched(std::optional<OfferDataContainer> offers);
    void OnUserChanged();
    void FetchHistory();
    void AddCopy(const UserOfferHistory& copy);
    // Joins the other copy into the history, and writes and tells it if that changes it.
    bool AddHistory(const UserOfferHistory& other);
    void WriteHistory() const;
    void FinishLoading();

    std::optional<OfferDataContainer> _offer;
    UserOfferHistory _history;
    // What a player who has just signed in saw before, for a cloud that has no history of them yet, or to
    // join with the cloud's when it was the device's before any sign-in.
    UserOfferHistory carriedHistory;
    bool isCarriedSignedOut = false;
    // Whose history it is; empty while nobody is signed in.
    std::string historyUser;
    std::unique_ptr<IOfferChooser> _offerChooser;
    // Only the answer to the latest request is the current player's.
    int historyRequests = 0;
    bool initialized = false;
};
