/*
 * Brings up the campaign in a chain: the document, then the root's data, then the root itself,
 * each step started by the success callback of the one before. A failed step is retried by itself,
 * so a document that has arrived is not fetched again. Unloading breaks the chain at any point.
 */
#include "campaign/root/CampaignDownloader.h"

#include "campaign/root/CampaignController.h"
#include "campaign/root/ContentUpdate.h"
#include "engine/Engine.h"
#include "engine/downloads/DownloadManager.h"
#include "workshop/screen/MainUI.h"
#include "workshop/startup/Init.h"

#include <QQmlComponent>

void CampaignDownloader::OpenCampaign()
{
    // The exchange sets the flag and yields its old value, so further calls during a download
    // start no second one.
    if (CampaignController* root = CampaignController::Instance())
        root->Open();
    else if (!std::exchange(isDownloading, true))
        DownloadJson();
}

bool CampaignDownloader::UnloadCampaign()
{
    CampaignController* root = CampaignController::Instance();
    // A download under way counts as open. The exchange stands first so that the flag is cleared
    // in every case.
    const bool wasOpen = std::exchange(isDownloading, false) || (root && root->IsOpen());
    // Cuts off the callbacks still pending, which could otherwise create a root after the unload.
    lifetime.Renew();
    if (wasOpen) {
        ContentUpdate::End();
        MainUI::Instance()->Open();
    }
    Scene::Destroy(root);
    return wasOpen;
}

void CampaignDownloader::DownloadJson()
{
    ContentUpdate::Begin();
    jsonDownloader->Download(
        Init::JSON_VERSION, Callback(&CampaignDownloader::DownloadRoot),
        Callback([this] { ContentUpdate::Fail(Callback(&CampaignDownloader::DownloadJson)); }));
}

void CampaignDownloader::DownloadRoot()
{
    ContentUpdate::Begin();
    DownloadManager::Instance()->DownloadAsync<CampaignData>(
        CAMPAIGN_PREFAB_NAME, Callback([this](const auto& asset) { CreateRoot(*asset); }),
        ContentUpdate::ShowProgress, Callback([this](const std::string&) {
            ContentUpdate::Fail(Callback(&CampaignDownloader::DownloadRoot));
        }));
}

void CampaignDownloader::CreateRoot(const CampaignData& asset)
{
    isDownloading = false;
    ContentUpdate::ShowProgress(1);
    ContentUpdate::End();

    QQmlComponent view(&Engine::Get().qml, rootView);
    auto& root = Scene::Instantiate<CampaignController>(&view, this);
    root.Init(asset, jsonDownloader->Json());
    root.Open();
}
