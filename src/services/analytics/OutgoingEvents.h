#pragma once

#include "engine/events/Lifetime.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

// An event of the hub as the outside services are told it.
struct OutgoingEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    std::string name;
    std::vector<Parameter> parameters;
};

// The vocabulary that the reports are built on. A name or a text form must not change without them.
namespace OutgoingEvents {

using Sender = std::function<void(const OutgoingEvent&)>;

// What the player does. Every parameter is a text.
void ForwardPlay(const Lifetime& lifetime, const Sender& send);
// What advertisements earn.
void ForwardRevenue(const Lifetime& lifetime, const Sender& send);

} // namespace OutgoingEvents
