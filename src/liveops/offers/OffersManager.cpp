#include "liveops/offers/OffersManager.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "liveops/offers/OfferModels.h"
#include "services/database/DatabaseManager.h"

std::shared_ptr<const OfferData> OffersManager::ChooseOffer(const BigNumber& cashProduction,
                                                            const BigNumber& coinsProduction)
{
    if (!initialized || !_offer || _offer->Offers.empty())
        return nullptr;
    // Every offer has had its turn.
    if (_history.Offers.size() >= _offer->Offers.size())
        _history.Offers.clear();
    auto offer = _offerChooser->ChooseOffer(*_offer, _history);
    // Offers that share an id never fill the history.
    if (!offer) {
        _history.Offers.clear();
        offer = _offerChooser->ChooseOffer(*_offer, _history);
    }
    if (!offer)
        return nullptr;

    _history.Offers.push_back({.OfferId = offer->Id,
                               .Offer = offer,
                               .StartTime = Now(),
                               .Cash = UserOfferHistoryItem::ToAmount(cashProduction * offer->Cash),
                               .Coins = UserOfferHistoryItem::ToAmount(coinsProduction * offer->Coins)});
    WriteHistory();
    AnalyticsEvents::special_offer_picked.Raise(offer->Id);
    return offer;
}

void OffersManager::OfferPurchased(UserOfferHistoryItem& entry)
{
    entry.Purchased = true;
    WriteHistory();
}

void OffersManager::OnFirstFrame()
{
    _offerChooser = std::make_unique<SimpleOfferChooser>(Engine::Get().chance);
    Listen(DatabaseManager::Instance()->OnUserChanged, &OffersManager::OnUserChanged);
    DatabaseManager::FetchData<OfferDataContainerModel>(Callback(&OffersManager::OnOffersFetched));
}

void OffersManager::OnOffersFetched(std::optional<OfferDataContainer> offers)
{
    _offer = std::move(offers);
    if (_offer)
        FetchHistory();
    else
        FinishLoading();
}

void OffersManager::OnUserChanged()
{
    if (!_offer)
        return;
    initialized = false;
    carriedHistory = std::exchange(_history, {});
    OnHistoryDropped.Raise();
    FetchHistory();
}

void OffersManager::FetchHistory()
{
    const auto onFetched = [this, request = ++historyRequests](std::optional<UserOfferHistory> history) {
        if (request != historyRequests)
            return;
        if (history) {
            _history = std::move(*history);
        } else {
            // What was bought before the first sign-in must not come again on the player's other devices.
            _history = std::move(carriedHistory);
            WriteHistory();
        }
        carriedHistory = {};
        FinishLoading();
    };
    DatabaseManager::FetchData<UserOfferHistoryModel>(Callback(onFetched), Offers());
}

void OffersManager::WriteHistory() const
{
    DatabaseManager::SetData<UserOfferHistoryModel>(_history);
}

void OffersManager::FinishLoading()
{
    initialized = true;
    OnInitialized.Raise();
}
