#pragma once

#include "liveops/events/data/EventDocuments.h"

#include <nlohmann/json_fwd.hpp>

// The demo event that a developer can publish, to see an event without writing one: a day long from the
// moment it is made, with two steps that take the test vehicle's trivial numbers.
struct TestEvent {
    static constexpr char ID[] = "e497cffd-8156-48ad-8fb4-9cfd7fce839a";

    explicit TestEvent(DateTime now);

    EventDateModel Dates;
    EventDataModel Data;
    std::vector<EventTokenModel> Tokens;
};
