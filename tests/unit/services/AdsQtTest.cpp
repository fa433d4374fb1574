/*
 * Plays rewarded advertisements in a scene with the button, the callbacks, the card, the ads
 * manager and the popup. A tap on the button starts a request, the card shows the advertisement,
 * and OnAdWatched reports a reward, which the fixture counts. Input is blocked while a request
 * runs and must be free again once it ends, whether by reward or by failure.
 */
#include "core/analytics/AnalyticsEvents.h"
#include "engine/popup/UIPopup.h"
#include "services/ads/AdCard.h"
#include "services/ads/AdsCallbacks.h"
#include "support/SceneTest.h"
#include "workshop/ads/UIWatchAdButton.h"

namespace {

class Ads : public SceneTest {
protected:
    explicit Ads(Settings settings = DefaultSettings()) : SceneTest(std::move(settings))
    {
        Load(R"(Item {
            anchors.fill: parent
            UIWatchAdButtonView {}
            AdsCallbacksView {}
            AdCardView {}
            MaxAdsManager {}
            UIPopupView {}
        })");
        Scene::Find<UIWatchAdButton>()->OnAdWatched.Listen(lifetime, [this] { ++rewards; });
        card = Scene::Find<AdCard>();
        // The scene runs for a second before the first tap; in FailingAds the first load fails in
        // this time.
        player.Wait(1s);
    }

    void Tap(std::string_view path) { player.Tap(player.Find(path)); }
    static bool IsBlocked() { return AdsCallbacks::Instance()->isInputBlocked; }

    Lifetime lifetime;
    AdCard* card = nullptr;
    int rewards = 0;
};

TEST_F(Ads, OnlyAnAdvertisementWatchedToItsEndPays)
{
    Tap("UIWatchAdButton");
    // Closed after 4 seconds, the advertisement pays nothing; below, one left alone for 6 seconds
    // pays once.
    player.Wait(4s);
    Tap("AdCard/Close");
    player.Wait(5s);
    EXPECT_EQ(rewards, 0);

    Tap("UIWatchAdButton");
    EXPECT_TRUE(IsBlocked());
    player.Wait(6s);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(Ads, ThreeDisplayFailuresEndTheRequestAndTheNextTapStartsAfresh)
{
    for (int request = 0; request < 2; ++request) {
        Tap("UIWatchAdButton");
        for (int failure = 0; failure < 3; ++failure) {
            // No popup may show before the third failure. In the second request this also proves
            // that the count began again at zero.
            EXPECT_FALSE(UIPopup::Instance()->isShown);
            player.Wait(100ms);
            ASSERT_TRUE(card->isShown);
            // The test acts for the card here: it hides it and reports the failure, after which
            // the next attempt shows it again.
            card->isShown = false;
            card->OnDisplayFailed.Raise();
        }
        Tap("UIPopup/Close");
        EXPECT_FALSE(IsBlocked());
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, RevenueIsReportedOnceItReachesTheThreshold)
{
    std::vector<float> totals;
    AnalyticsEvents::total_Ads_Revenue_X.Listen(lifetime,
                                                [&](float total, auto&&...) { totals.push_back(total); });
    card->OnRewardReceived.Raise({0.004, "net"});
    EXPECT_TRUE(totals.empty());
    card->OnRewardReceived.Raise({0.09, "net"});
    // The report carries the sum, 0.004 + 0.09 = 0.094, and the stored amount then returns to 0.
    EXPECT_THAT(totals, testing::ElementsAre(testing::FloatEq(0.094f)));
    EXPECT_EQ(engine.store.GetString("TaichiTroasCache"), "0");
}

class FailingAds : public Ads {
protected:
    // The settings are built before the base constructor runs, because that constructor already
    // loads the scene.
    FailingAds()
        : Ads([] {
              Settings settings = DefaultSettings();
              settings.Set("ads", "fail");
              return settings;
          }())
    {
    }
};

TEST_F(FailingAds, OnlyAWaitingPlayerIsToldOfAFailedLoad)
{
    // The load has failed by now, but nobody had asked for an advertisement, so no popup shows
    // until the tap.
    EXPECT_FALSE(UIPopup::Instance()->isShown);
    Tap("UIWatchAdButton");
    EXPECT_TRUE(UIPopup::Instance()->messageText->startsWith("No ads to show currently."));
    Tap("UIPopup/Close");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(rewards, 0);
}

} // namespace
