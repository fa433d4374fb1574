#pragma once

#include <functional>

// The cloud's mirror of the local save.
class RemoteSaveKeystore {
public:
    virtual ~RemoteSaveKeystore() = default;

    // Fetches the cloud's copy, adopts it if it is the longer game, then calls back.
    virtual void SyncRemoteSave(std::function<void()> syncCallback) { syncCallback(); }
    // Follows every completed local save.
    virtual void SaveToCloud() {}
};
