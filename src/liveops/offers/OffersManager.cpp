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
    const auto onChanged = [this, request = historyRequests](std::optional<UserOfferHistory> cloudHistory) {
        if (request == historyRequests && cloudHistory)
            AddCloudHistory(std::move(*cloudHistory));
    };
    DatabaseManager::FetchAndFollow<UserOfferHistoryModel>(Callback(onFetched), Callback(onChanged),
                                                           Offers());
}

// What another device chose or bought while this one could not read the cloud. Neither side loses an entry,
// so nothing bought is offered again, on either device.
void OffersManager::AddCloudHistory(UserOfferHistory cloudHistory)
{
    // The cloud keeps numbers as doubles, which round the ticks of a start.
    const auto isSame = [](const UserOfferHistoryItem& one, const UserOfferHistoryItem& other) {
        return one.OfferId == other.OfferId && std::chrono::abs(one.StartTime - other.StartTime) < 1s;
    };
    for (const UserOfferHistoryItem& entry : _history.Offers) {
        const auto same =
            std::ranges::find_if(cloudHistory.Offers, [&](const auto& e) { return isSame(e, entry); });
        if (same == cloudHistory.Offers.end())
            cloudHistory.Offers.push_back(entry);
        else
            same->Purchased = same->Purchased || entry.Purchased;
    }
    std::ranges::stable_sort(cloudHistory.Offers, {}, &UserOfferHistoryItem::StartTime);
    const bool isUnchanged =
        std::ranges::equal(cloudHistory.Offers, _history.Offers, [&](const auto& one, const auto& other) {
            return isSame(one, other) && one.Purchased == other.Purchased;
        });
    if (!isUnchanged)
        _history = std::move(cloudHistory);
    // Also when the cloud has it all: the device's copy, and its mark of a write not sent, give way to it.
    WriteHistory();
    if (isUnchanged)
        return;
    // The offer on show may be another now.
    OnHistoryDropped.Raise();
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
