#pragma once

#include <memory>

// Counts what goes on outside the frames (requests, file work), so that a scripted run can wait for it.
class BackgroundWork {
public:
    // The work lasts as long as any copy of its ticket.
    using Ticket = std::shared_ptr<const void>;

    Ticket Begin() const { return tickets; }
    bool IsIdle() const { return tickets.use_count() == 1; }

private:
    const Ticket tickets = std::make_shared<char>();
};
