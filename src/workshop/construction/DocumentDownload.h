#pragma once

#include "engine/routines/Routine.h"
#include "workshop/construction/GameDocument.h"

#include <chrono>
#include <string>

// Where a game document comes from.
struct DocumentSource {
    // On the content host.
    std::string path;
    // Tried when the first answer is not a document of the wanted version.
    std::string oldPath;
    // The stored setting with the last accepted text, which serves when the host does not.
    std::string keptCopyKey;
    std::chrono::milliseconds timeLimit = 5s;
    // Logged as an error after a request that ran out of time, unless empty.
    std::string timeoutText;
};

// Ends in exactly one of the callbacks. An accepted document becomes the kept copy.
Routine DownloadDocument(DocumentSource source, std::string version,
                         std::function<void(const GameDocument::Json&)> onAccepted,
                         std::function<void()> onFail);
