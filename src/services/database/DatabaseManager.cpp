/*
 * Sets up the cloud, the cipher, the typed database and the textures when the component is
 * created, and passes the static calls on to the single instance.
 */
#include "services/database/DatabaseManager.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "services/cloud/EmbeddedCloudDatabase.h"
#include "services/cloud/HttpCloudDatabase.h"

namespace {

std::unique_ptr<CloudDatabase> ConfiguredCloud(Engine& engine, StartPatience& patience)
{
    const std::string& host = engine.settings.Get("cloud_host");
    const QUrl url(ToQString(host));
    if (!host.empty() && !url.isLocalFile())
        return std::make_unique<HttpCloudDatabase>(patience, engine.dispatcher, host,
                                                   engine.settings.Get("cloud_token"));
    const std::filesystem::path folder = host.empty()
                                             ? engine.dataFolder->Path() / "cloud"
                                             : std::filesystem::path(url.toLocalFile().toStdString());
    return std::make_unique<EmbeddedCloudDatabase>(folder, Files::Bundle() / "cloud", engine.clock.UtcNow(),
                                                   engine.dispatcher, engine.background);
}

// The parameters are taken by value because they must outlive the caller's statement: the
// coroutine still needs the action after the wait.
Routine After(std::chrono::seconds pause, std::function<void()> action)
{
    co_await Wait(static_cast<float>(pause.count()));
    action();
}

} // namespace

void DatabaseManager::OnCreate()
{
    // A second instance leaves before it builds anything, so the first one keeps serving the
    // static calls.
    if (Instance() != this) {
        Scene::Destroy(this);
        return;
    }
    Engine& engine = Engine::Get();
    cloud = ConfiguredCloud(engine, engine.startPatience);
    cipher.emplace(engine.settings.Get("cipher_key"), engine.settings.Get("cipher_iv"));
    // Comes after the cloud and the cipher, since it dereferences both. The last argument lets the
    // database run an action after a pause, as a routine of this component.
    _database.emplace(*cloud, *cipher, engine.dispatcher, engine.clock, engine.dataFolder->Path(),
                      [this](std::chrono::seconds pause, std::function<void()> action) {
                          StartRoutine(After(pause, std::move(action)));
                      });
    _textures.emplace(engine.startPatience, engine.dataFolder->Path());
}

void DatabaseManager::SetUserId(std::string id)
{
    // Setting the same id again raises no event. Otherwise the database takes the id first, so
    // that listeners already see the new one in UserId().
    if (id == UserId())
        return;
    Instance()->_database->SetUserId(std::move(id));
    Instance()->OnUserChanged.Raise();
}

void DatabaseManager::GetTexture(const std::string& url, TextureDownloader::Callback callback)
{
    Instance()->_textures->GetRemoteTexture(url, std::move(callback));
}
