#pragma once

// The starter pack, which goes on sale when the campaign's tutorial ends.
class StarterPackLink {
public:
    virtual ~StarterPackLink() = default;

    virtual void StartPromotion() {}
};
