#pragma once

// The store window, which opens above any window that finds the player short of crystals.
class StoreOpener {
public:
    virtual ~StoreOpener() = default;

    virtual void Open() {}
};
