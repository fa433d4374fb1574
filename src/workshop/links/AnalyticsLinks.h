#pragma once

// The two senders that start-up attaches to the analytics hub.

class AnalyticsSenderLink {
public:
    virtual ~AnalyticsSenderLink() = default;

    virtual void InitAnalytics() {}
};

class AttributionSenderLink {
public:
    virtual ~AttributionSenderLink() = default;

    virtual void InitAnalytics() {}
};
