/*
 * Runs the document download as a routine and keeps a copy of the accepted document for Json().
 */
#include "campaign/root/CampaignJsonDownloader.h"

#include "workshop/construction/DocumentDownload.h"

#include <nlohmann/json.hpp>

void CampaignJsonDownloader::Download(std::string version, std::function<void()> onSuccess,
                                      std::function<void()> onFail)
{
    DocumentSource source{.path = CAMPAIGN_JSON_URL,
                          .oldPath = OLD_CAMPAIGN_JSON_URL,
                          .keptCopyKey = JSON_PREF_KEY,
                          .timeLimit = std::chrono::milliseconds(timeLimitMilliseconds)};
    // The document is stored before onSuccess runs, because the steps that this callback starts
    // end in CreateRoot, which reads Json().
    auto accept = [this, onSuccess = std::move(onSuccess)](const GameDocument::Json& document) {
        json = std::make_shared<const GameDocument::Json>(document);
        onSuccess();
    };
    StartRoutine(
        DownloadDocument(std::move(source), std::move(version), std::move(accept), std::move(onFail)));
}
