/*
 * Checks that GenericGameEvent ties each listener to a Lifetime and that one listener's exception
 * does not stop a raise.
 */
#include "engine/events/GenericGameEvent.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(GenericGameEvent, ListenersEndWithTheirOwnerEvenInTheMiddleOfARaise)
{
    GenericGameEvent<int> event;
    std::vector<std::string> heard;
    Lifetime owner;
    auto shortLived = std::make_unique<Lifetime>();
    event.ListenOnce(owner, [&](int) { heard.push_back("once"); });
    // On 2 this ends the owner of the listener whose turn comes next, so that one must be passed
    // over within the same raise; it has heard only 1.
    event.Listen(owner, [&](int value) {
        if (value == 2)
            shortLived.reset();
    });
    event.Listen(*shortLived, [&](int value) { heard.push_back(std::to_string(value)); });

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(heard, ElementsAre("once", "1"));
}

TEST(GenericGameEvent, AFailingListenerIsLoggedAndTheOthersStillHear)
{
    GenericGameEvent<> event;
    Lifetime owner;
    Log::Recorder log;
    bool heard = false;
    event.Listen(owner, [] { throw std::runtime_error("broken"); });
    event.Listen(owner, [&] { heard = true; });

    event.Raise();

    EXPECT_TRUE(heard);
    EXPECT_TRUE(log.Contains("broken"));
}
