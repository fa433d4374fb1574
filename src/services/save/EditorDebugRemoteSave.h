#pragma once

#include "engine/scene/Component.h"
#include "workshop/links/RemoteSaveKeystore.h"

// For development: takes the cloud's place with a save document from a file, and uploads nothing.
class EditorDebugRemoteSave : public Component, public RemoteSaveKeystore {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QString, saveJsonFile)

public:
    void ReadFromCloud(std::function<void()> callback) const;
};
