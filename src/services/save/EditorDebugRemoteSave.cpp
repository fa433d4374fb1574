/*
 * Puts a save document from a local file into the settings store, then has the game load it.
 */
#include "services/save/EditorDebugRemoteSave.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "services/save/CloudSaveDocument.h"
#include "workshop/save/SaveData.h"

void EditorDebugRemoteSave::ReadFromCloud(std::function<void()> callback) const
{
    const std::optional<std::string> text = Files::Read(saveJsonFile.toStdString());
    SaveData* save = SaveData::Instance();
    // The callback still runs, and the store stays untouched.
    if (!text || !save)
        return callback();
    CloudSaveDocument::ToStore(CloudJson::Parse(*text), Engine::Get().store);
    save->ResetToDefaults();
    save->TryLoadPrefs(std::move(callback));
}
