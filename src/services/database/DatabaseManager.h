#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "services/database/FirebaseDatabaseImplementation.h"
#include "services/pictures/TextureDownloader.h"

// The stored form of some game data. It also converts: `static Model FromData(const Data&)` and
// `Data ToData(custom...) const`.
template <class Model>
concept IDataModel = requires(const Model model, const CloudJson::Json& json)
{
    // Its place in the cloud, which may hold "{user}".
    std::string_view(Model::DATA_PATH);
    // Throws for JSON that is no such model.
    Model(Model::FromJson(json));
    CloudJson::Json(model.ToJson());
};

// The way to the cloud database, from the first moment of a run. Its typed requests never fail: they fall
// back on the device's copy, and call back once, in a later frame.
class DatabaseManager : public Component, public Single<DatabaseManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static CloudDatabase& Cloud() { return *Instance()->cloud; }
    static const StringEncryption& Cipher() { return *Instance()->cipher; }
    // What the cloud and the pictures from outside are asked through, so that the start waits for one time
    // limit at most, across them all.
    static StartPatience& Patience() { return Engine::Get().startPatience; }

    // Empty while nobody is signed in.
    static const std::string& UserId() { return Instance()->_database->UserId(); }
    static void SetUserId(std::string id);

    // The callback takes an optional of what the model's ToData makes with the custom values.
    template <IDataModel Model, class OnFetched, class... Custom>
    static void FetchData(OnFetched callback, Custom... custom)
    {
        FetchAndFollow<Model>(std::move(callback), nullptr, custom...);
    }

    // As FetchData. Should a read that got no answer, once answered, find another copy than the device's,
    // onChanged takes it as FetchData's callback would, and the device's copy is not sent over it. When the
    // device holds a write that the cloud lacks, the callback takes the cloud's copy and onChanged the
    // device's. Either way the owner joins the two and writes that.
    template <IDataModel Model, class OnFetched, class OnChanged, class... Custom>
    static void FetchAndFollow(OnFetched callback, OnChanged onChanged, Custom... custom)
    {
        auto model = std::make_shared<std::optional<Model>>();
        const auto data = [model, custom...] {
            return *model ? std::optional((*model)->ToData(custom...)) : std::nullopt;
        };
        std::function<void()> onCloudChanged;
        if constexpr (!std::is_null_pointer_v<OnChanged>)
            onCloudChanged = [=]() mutable { onChanged(data()); };
        Instance()->_database->FetchData(
            Model::DATA_PATH, [model](const CloudJson::Json& json) { *model = Model::FromJson(json); },
            [=]() mutable { callback(data()); }, std::move(onCloudChanged));
    }

    // The callback takes the data as it reads back from its stored form.
    template <IDataModel Model, class Data, class OnStored, class... Custom>
    static void SetData(const Data& data, OnStored callback, Custom... custom)
    {
        const Model model = Model::FromData(data);
        Instance()->_database->SetData(Model::DATA_PATH, model.ToJson(),
                                       [=]() mutable { callback(model.ToData(custom...)); });
    }

    template <IDataModel Model, class Data>
    static void SetData(const Data& data)
    {
        Instance()->_database->SetData(Model::DATA_PATH, Model::FromData(data).ToJson(), [] {});
    }

    static void GetTexture(const std::string& url, TextureDownloader::Callback callback);

    // Someone has signed in or out, so what was read of a player's documents is another player's.
    GenericGameEvent<> OnUserChanged;

private:
    void OnCreate() override;

    std::unique_ptr<CloudDatabase> cloud;
    std::optional<StringEncryption> cipher;
    std::optional<FirebaseDatabaseImplementation> _database;
    std::optional<TextureDownloader> _textures;
};
