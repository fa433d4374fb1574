/*
 * Obtains a document of the wanted version from up to three sources in turn: the current path, the
 * old path and the copy kept in the settings. Each source overwrites the same Candidate, so the
 * final check judges the last one read.
 */
#include "workshop/construction/DocumentDownload.h"

#include "engine/Engine.h"
#include "engine/downloads/ContentHost.h"
#include "engine/text/StringUtils.h"

#include <nlohmann/json.hpp>

namespace {

struct Candidate {
    explicit Candidate(std::string source = {})
        : text(std::move(source)), document(GameDocument::TryParseJson(text))
    {
    }

    // Stays declared before document, whose initializer reads it: members are initialized in the
    // order of their declaration.
    std::string text;
    std::optional<GameDocument::Json> document;
};

// A failed request gives the empty text.
Routine Fetch(const DocumentSource* source, std::string path, Candidate* answer)
{
    const Pending<HttpResponse> pending;
    Engine::Get().startPatience.Send({.url = ContentHost::Url(path), .timeLimit = source->timeLimit},
                                     pending.Callback());
    HttpResponse response = co_await pending;
    if (!response.Succeeded())
        Log::Error(response.error);
    if (response.timedOut && !source->timeoutText.empty())
        Log::Error(source->timeoutText);
    *answer = Candidate(std::move(response.body));
}

} // namespace

Routine DownloadDocument(DocumentSource source, std::string version,
                         std::function<void(const GameDocument::Json&)> onAccepted,
                         std::function<void()> onFail)
{
    SettingsStore& store = Engine::Get().store;
    Candidate candidate;
    const auto isGood = [&] {
        return candidate.document && GameDocument::ValidateJsonVersion(*candidate.document, version);
    };

    // Plain pointers suffice, because source and candidate live in this routine's frame while it
    // waits.
    co_await Fetch(&source, source.path, &candidate);
    // A blank answer, as after a failed request, goes straight to the kept copy.
    if (!StringUtils::IsBlank(candidate.text) && !isGood())
        co_await Fetch(&source, source.oldPath, &candidate);
    // An old document of another version means that the game is out of date, which the kept copy cannot mend.
    if (!candidate.document)
        candidate = Candidate(store.GetString(source.keptCopyKey));

    // The kept copy has to pass the version check too.
    if (isGood()) {
        store.SetString(source.keptCopyKey, candidate.text);
        onAccepted(*candidate.document);
    } else {
        onFail();
    }
}
