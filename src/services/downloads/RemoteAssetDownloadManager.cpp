/*
 * Answers requests for assets from memory, then from the device, then from the content host. Each
 * request runs as a routine that locates the asset, fetches it if need be, parses it into the
 * loaded objects and queues a callback, which the frame handler later runs. Routines interleave at
 * every wait and share the catalogue and the loaded objects, so either may have changed when a
 * routine resumes.
 */
#include "services/downloads/RemoteAssetDownloadManager.h"

#include "engine/Engine.h"
#include "engine/downloads/ContentHost.h"

#include <fmt/format.h>

RemoteAssetDownloadManager::RemoteAssetDownloadManager() : cache(Engine::Get().dataFolder->Path() / "assets")
{
}

void RemoteAssetDownloadManager::GetPrefabRequiredDownloadSize(std::string prefabPath,
                                                               SizeCallback onComplete, ErrorCallback onError)
{
    StartRoutine(SizeRoutine(std::move(prefabPath), std::move(onComplete), std::move(onError)));
}

void RemoteAssetDownloadManager::Download(Request request)
{
    Log::Info(request.prefabPath);
    // Objects are kept by path and type: a file loaded as one type is read and parsed again when
    // asked for as another.
    if (loaded[request.prefabPath].contains(request.type))
        Answer(std::move(request));
    else
        StartRoutine(DownloadRoutine(std::move(request)));
}

void RemoteAssetDownloadManager::OnFrame()
{
    // What these callbacks ask for is answered in a later frame.
    const auto completions = std::exchange(downloadCompleteCallbacks, {});
    const auto errors = std::exchange(errorCallbacks, {});
    for (const auto* callbacks : {&completions, &errors})
        for (const auto& callback : *callbacks)
            Log::Attempt(callback);
}

Routine RemoteAssetDownloadManager::SizeRoutine(std::string prefabPath, SizeCallback onComplete,
                                                ErrorCallback onError)
{
    const std::uint64_t askedAt = Engine::Get().scene.FrameNumber();
    // 0 means that nothing needs downloading, no value that the asset cannot be had.
    std::optional<std::int64_t> size = 0;
    if (loaded[prefabPath].empty()) {
        Whereabouts found;
        co_await Locate(prefabPath, &found);
        if (!found.onDevice)
            size = found.onHost ? std::optional(found.onHost->size) : std::nullopt;
    }
    // If nothing above took a frame, one is waited for here, so that the callback does not come in
    // the frame in which the routine began.
    if (Engine::Get().scene.FrameNumber() == askedAt)
        co_await NextFrame();

    if (size && onComplete)
        onComplete(prefabPath, *size);
    else if (!size && onError)
        onError(prefabPath);
}

Routine RemoteAssetDownloadManager::DownloadRoutine(Request request)
{
    Whereabouts found;
    co_await Locate(request.prefabPath, &found);
    if (found.onDevice) {
        Load(request, *found.onDevice);
    } else if (found.onHost) {
        std::optional<std::string> bytes;
        co_await FetchAsset(*found.onHost, request.onProgress, &bytes);
        // Loaded before it is kept, so bytes that do not parse are not written, and because the
        // task then moves the bytes away. The task holds copies of the cache and the entry, so it
        // needs nothing of this manager.
        if (bytes && Load(request, *bytes))
            Engine::Get().worker.Post([cache = cache, entry = *found.onHost, bytes = std::move(*bytes)] {
                cache.Keep(entry, bytes);
            });
        else
            catalogue.reset(); // The host may have published anew since it was read.
    }
    // Reached after failures too. It looks only at what is loaded, so a request whose own fetch
    // failed still succeeds if another has loaded the same form meanwhile.
    Answer(std::move(request));
}

Routine RemoteAssetDownloadManager::Locate(std::string name, Whereabouts* found)
{
    if (!catalogue) {
        // A silent host is waited for again only when there is no other way.
        found->onDevice = hasCatalogueFailed ? cache.ReadAny(name) : std::nullopt;
        if (found->onDevice)
            co_return;
        co_await FetchCatalogue();
    }
    if (!catalogue) {
        // Without a catalogue there is no digest to ask for, so any version that matches its own
        // file name will do.
        found->onDevice = cache.ReadAny(name);
    } else if (const Catalogue::Entry* entry = catalogue->Find(name)) {
        *found = {*entry, cache.Read(*entry)};
    } else {
        Log::Warning("The catalogue does not list " + name);
        // Or no retry could succeed, even after the host has mended it.
        catalogue.reset();
    }
}

Routine RemoteAssetDownloadManager::FetchCatalogue()
{
    const Pending<HttpResponse> pending;
    Engine::Get().startPatience.Send({.url = ContentHost::Url(Catalogue::PATH),
                                      .timeLimit = std::chrono::milliseconds(timeLimitMilliseconds)},
                                     pending.Callback());
    const HttpResponse response = co_await pending;
    if (response.Succeeded())
        try {
            catalogue = Catalogue::Parse(response.body);
        } catch (const std::exception& error) {
            // What the parser says quotes the host's text.
            Log::Error(Log::Outside(error.what()));
        }
    else
        Log::Warning(response.error);
    // Judged by the catalogue, not by this response: if another routine obtained one during the
    // wait, this failure does not count.
    hasCatalogueFailed = !catalogue;
}

Routine RemoteAssetDownloadManager::FetchAsset(Catalogue::Entry entry, ProgressCallback onProgress,
                                               std::optional<std::string>* bytes)
{
    // Shared with the request's progress callback, so the count lives as long as either of them
    // needs it.
    const auto received = std::make_shared<std::int64_t>(0);
    const Pending<HttpResponse> pending;
    // A file of 2,000,000 bytes at 100,000 a second gets 5,000 + 20,000 milliseconds. Multiplying
    // before dividing keeps the parts of a second that a small file needs.
    Engine::Get().http.Send(
        {.url = ContentHost::Url(fmt::format("{}{}", Catalogue::ASSET_FOLDER, entry.file)),
         .timeLimit =
             std::chrono::milliseconds(timeLimitMilliseconds + entry.size * 1000 / slowestBytesPerSecond),
         .maxBytes = entry.size,
         .onProgress = [received](std::int64_t count) { *received = count; }},
        pending.Callback());
    // Looks once a frame, so progress is told at most once a frame however often bytes arrive. The
    // size is at least 1, since parsing the catalogue refuses less.
    while (!pending.await_ready()) {
        co_await NextFrame();
        if (onProgress)
            Log::Attempt([&] { onProgress(static_cast<float>(*received) / static_cast<float>(entry.size)); });
    }

    // Already there after the loop, so this takes the response without waiting again.
    HttpResponse response = co_await pending;
    if (!response.Succeeded())
        Log::Warning(response.error);
    else if (!entry.Matches(response.body))
        Log::Warning(entry.file + " is not the file that the catalogue lists.");
    else
        *bytes = std::move(response.body);
}

bool RemoteAssetDownloadManager::Load(const Request& request, std::string_view bytes)
{
    // Of two requests that ran side by side, both get the first one's object.
    return Log::Attempt([&] { loaded[request.prefabPath].try_emplace(request.type, request.parse(bytes)); });
}

void RemoteAssetDownloadManager::Answer(Request request)
{
    // May be an empty map, left by a lookup or a failed parse, so the type has to be looked for.
    const auto& forms = loaded[request.prefabPath];
    if (const auto asset = forms.find(request.type); asset != forms.end())
        downloadCompleteCallbacks.emplace_back(std::bind_front(std::move(request.onComplete), asset->second));
    else if (request.onError)
        errorCallbacks.emplace_back(std::bind_front(std::move(request.onError), request.prefabPath));
}
