#pragma once

// Opens a mail to the game's support.
class SupportMailLink {
public:
    virtual ~SupportMailLink() = default;

    virtual void SendMail() {}
};
