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
        _history.Empty(Now());
    auto offer = _offerChooser->ChooseOffer(*_offer, _history);
    // Offers that share an id never fill the history.
    if (!offer) {
        _history.Empty(Now());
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
    isCarriedSignedOut = historyUser.empty();
    carriedHistory = std::exchange(_history, {});
    OnHistoryDropped.Raise();
    FetchHistory();
}

void OffersManager::FetchHistory()
{
    const auto onFetched = [this, request = ++historyRequests](std::optional<UserOfferHistory> history) {
        if (request != historyRequests)
            return;
        if (!history) {
            // What was bought before the first sign-in must not come again on the player's other devices.
            _history = std::move(carriedHistory);
            WriteHistory();
        } else if (isCarriedSignedOut && !carriedHistory.Offers.empty()) {
            // Nor when the player has played on another device already.
            _history = std::move(*history);
            AddHistory(std::exchange(carriedHistory, {}));
        } else {
            _history = std::move(*history);
        }
        carriedHistory = {};
        FinishLoading();
    };
    const auto onChanged = [this, request = historyRequests](std::optional<UserOfferHistory> copy) {
        if (request == historyRequests && copy)
            AddCopy(*copy);
    };
    historyUser = DatabaseManager::UserId();
    DatabaseManager::FetchAndFollow<UserOfferHistoryModel>(Callback(onFetched), Callback(onChanged),
                                                           Offers());
}

// The other copy is the cloud's, read late, or the device's, which held what the cloud lacked. Neither loses
// an entry, so nothing bought is offered again, on either device.
void OffersManager::AddCopy(const UserOfferHistory& copy)
{
    // Also when nothing is new: the device's copy, and its mark of a write not sent, give way to the join.
    if (!AddHistory(copy))
        WriteHistory();
}

bool OffersManager::AddHistory(const UserOfferHistory& other)
{
    UserOfferHistory joined = UserOfferHistory::Join(other, _history);
    const bool isUnchanged =
        joined.RoundStart == _history.RoundStart &&
        std::ranges::equal(joined.Offers, _history.Offers, [](const auto& one, const auto& another) {
            return one.OfferId == another.OfferId && one.Purchased == another.Purchased &&
                   std::chrono::abs(one.StartTime - another.StartTime) < UserOfferHistory::SAME_START;
        });
    if (isUnchanged)
        return false;
    _history = std::move(joined);
    WriteHistory();
    // The offer on show may be another now.
    OnHistoryDropped.Raise();
    return true;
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
