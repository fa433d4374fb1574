#pragma once

class DeepLinkReceiver {
public:
    virtual ~DeepLinkReceiver() = default;

    // The save is loaded: links, those that came earlier too, may be acted on.
    virtual void Init() {}
};
