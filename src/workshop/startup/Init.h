#pragma once

#include "engine/downloads/DownloadManager.h"
#include "engine/loading/UILoadingPanel.h"
#include "engine/popup/UIPopup.h"
#include "engine/work/BackgroundWork.h"
#include "workshop/construction/ConstructionJsonDownloader.h"

#include <QQmlComponent>

class Currency;

// Start-up: one chain of steps, each begun when the one before has finished. The main scene is loaded as this
// item's child.
class Init : public Component, public Single<Init> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QUrl, gameScene)
    SCENE_DATA(UILoadingPanel*, loading)
    SCENE_DATA(DownloadManager*, downloadManager)
    SCENE_DATA(ConstructionJsonDownloader*, jsonDownloader)
    SCENE_DATA(UIPopup*, popup)

public:
    // The format of the content, which the construction and campaign documents must carry.
    static constexpr char JSON_VERSION[] = "7";

    // The application's version and the content's, such as "1.4.2.7".
    static std::string VersionText();
    // Cash, and the currency of an event that is running.
    static std::vector<Currency*> GetConstructionCurrencies();

    bool IsFinished() const { return isFinished; }

    // The last step raises these two, in this order. The first is for the windows that start from the loaded
    // save: daily rewards, the review prompt and prestige. The second is for the offline-earnings window.
    GenericGameEvent<> OnInitWindows;
    GenericGameEvent<std::vector<Currency*>> OnOfflineEarningsDue;

private:
    void OnCreate() override;

    void InitAnalytics();
    void EnsureConstructionJsonDownloaded();
    void OnConstructionJsonDownloadError();
    void EnsureFirstTankDownloaded();
    void OnFirstTankDownloadSizeResult(const std::string& prefabPath, std::int64_t size);
    void OnFirstTankDownloadError();
    void OnFirstTankDownloaded();
    void LoadGameScene();
    Routine GameSceneLoadRoutine();
    void OnGameSceneFirstLoad();
    void OnAuthInitialized();
    void OnLocalSaveLoaded();
    void OnTokenManagerInitialized();

    void CompileGameScene();
    void ShowContentLoading();
    void OfferRetry(std::string_view message, void (Init::*step)());

    std::optional<QQmlComponent> gameSceneFile;
    BackgroundWork::Ticket compilation;
    bool isFinished = false;
};
