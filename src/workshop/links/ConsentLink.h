#pragma once

// The consent window.
class ConsentLink {
public:
    virtual ~ConsentLink() = default;

    virtual void Show() {}
};
