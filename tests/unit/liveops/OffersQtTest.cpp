#include "liveops/offers/OfferModels.h"
#include "liveops/offers/OffersManager.h"
#include "services/database/DatabaseManager.h"
#include "support/HostedSceneTest.h"

namespace {

constexpr const char* HISTORY = "/users/ann/offer_history.json";

class OfferHistory : public WithHost, public SceneTest {
protected:
    OfferHistory() : WithHost("cloud_host"), SceneTest(HostedSettings()) { Load("DatabaseManager {}"); }

    static std::string Entry(const char* id, std::int64_t ticks, bool isBought)
    {
        return fmt::format(R"({{"offer_id":"{}","start_time":{},"purchased":{},"cash":0,"coins":0}})", id,
                           ticks, isBought);
    }

    std::filesystem::path Unsent() const { return folder.path / "data_cache/users_ann_offer_history.unsent"; }
};

// The device holds a write of the player's history that the cloud did not take. At the next start, the
// offers' manager joins the two copies and writes the join, whatever the cloud has come to hold meanwhile.
TEST_F(OfferHistory, ACopyThatTheCloudLacksIsJoinedWithTheCloudsAtTheNextStart)
{
    constexpr std::int64_t T0 = 640'290'528'000'000'000;
    constexpr std::int64_t HOUR = 36'000'000'000;
    struct Case {
        const char* name;
        // Else the device never read the cloud while the player was signed in.
        bool isMadeOnCloudsCopy;
        std::string cloudMeanwhile;
        std::string joined;
    };
    const std::string device = Entry("A", T0, false) + "," + Entry("B", T0 + HOUR, true);
    const std::string rounded = Entry("A", T0 + 64, false) + "," + Entry("B", T0 + HOUR - 64, true);
    const std::string bothBought = Entry("A", T0, true) + "," + Entry("B", T0 + HOUR, true);
    const Case cases[] = {
        {"the cloud took it after all, and rounded its starts", true, rounded, rounded},
        {"another device bought the first", true, Entry("A", T0, true), bothBought},
        {"another device bought the first, and this one had no copy of the cloud's", false,
         Entry("A", T0, true), bothBought},
    };
    host.answers["/offers.json"] = {R"({"offer_items": [{"uid": "A"}, {"uid": "B"}, {"uid": "C"}]})"};
    for (const auto& [name, isMadeOnCloudsCopy, cloudMeanwhile, joined] : cases) {
        host.answers[HISTORY] = {"{\"offers\":[" + Entry("A", T0, false) + "]}"};
        host.SetDown(!isMadeOnCloudsCopy);
        DatabaseManager::SetUserId("ann");
        DatabaseManager::FetchData<UserOfferHistoryModel>([](std::optional<UserOfferHistory>) {},
                                                          OfferList{});
        player.Wait(100ms);
        host.SetDown(true);
        DatabaseManager::SetData<UserOfferHistoryModel>(
            UserOfferHistoryModel::FromJson(CloudJson::Parse("{\"offers\":[" + device + "]}")).ToData({}));
        player.Wait(100ms);
        ASSERT_TRUE(exists(Unsent())) << name;

        // The next start.
        DatabaseManager::SetUserId("");
        host.SetDown(false);
        host.answers[HISTORY] = {"{\"offers\":[" + cloudMeanwhile + "]}"};
        DatabaseManager::SetUserId("ann");
        QQuickItem& offers = Load("OffersManager {}");
        player.Wait(1s);
        EXPECT_EQ(host.answers[HISTORY].body, "{\"offers\":[" + joined + "]}") << name;
        // So the next start takes the cloud's copy as it is.
        EXPECT_FALSE(exists(Unsent())) << name;

        Scene::Destroy(&offers);
        DatabaseManager::SetUserId("");
        player.Wait(100ms);
        std::filesystem::remove(folder.path / "data_cache/users_ann_offer_history.bin");
    }
}

} // namespace
