#pragma once

// The player survey. Whether it is completed is in SavedState.
class SurveyLink {
public:
    virtual ~SurveyLink() = default;

    // The save is loaded: the invitation may be shown.
    virtual void Init() {}
};
