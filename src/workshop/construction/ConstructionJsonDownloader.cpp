/*
 * Names the sources of the construction document and starts a routine that fetches it, with a
 * handler that applies an accepted document to GameDesign and timeWarpLimits.
 */
#include "workshop/construction/ConstructionJsonDownloader.h"

#include "workshop/construction/ConstructionDocument.h"
#include "workshop/construction/DocumentDownload.h"

void ConstructionJsonDownloader::Download(std::string version, std::function<void()> onSuccess,
                                          std::function<void()> onFail)
{
    DocumentSource source{.path = CONSTRUCTION_JSON_URL,
                          .oldPath = OLD_CONSTRUCTION_JSON_URL,
                          .keptCopyKey = JSON_PREF_KEY,
                          .timeLimit = std::chrono::milliseconds(timeLimitMilliseconds),
                          .timeoutText = "Construction Json Download Timeout"};
    auto accept = [this, onSuccess = std::move(onSuccess)](const GameDocument::Json& document) {
        // Before the callback, so that whoever waited for the download finds the new tables and
        // limits in place.
        ConstructionDocument::Apply(document, timeWarpLimits);
        onSuccess();
    };
    StartRoutine(
        DownloadDocument(std::move(source), std::move(version), std::move(accept), std::move(onFail)));
}
