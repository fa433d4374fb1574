#pragma once

#include "campaign/root/CampaignJsonDownloader.h"

#include <QUrl>

struct CampaignData;

// The way into the campaign. The first time in a run, it fetches the document and the root and creates the
// root as its child.
class CampaignDownloader : public Component, public Single<CampaignDownloader> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(CampaignJsonDownloader*, jsonDownloader)
    // Named, not embedded, so that start-up does not compile it.
    SCENE_DATA(QUrl, rootView)

public:
    static constexpr char CAMPAIGN_PREFAB_NAME[] = "Campaign";

    Q_INVOKABLE void OpenCampaign();
    // Before another save takes this one's place: closes the campaign without paying for the time in it,
    // destroys its root and gives up any download. Says whether to open it again afterwards.
    bool UnloadCampaign();

private:
    void DownloadJson();
    void DownloadRoot();
    void CreateRoot(const CampaignData& asset);

    bool isDownloading = false;
};
