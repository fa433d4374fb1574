import QtQuick
import Marrowfield.Workshop
import Marrowfield.Liveops

// All that an event adds to the workshop screen.
Item {
    id: screens

    required property MainUIView screen

    anchors.fill: parent

    UIEventButtonView { openerSlot: screens.screen.eventSlot; eventProgressWindow: progressWindow }
    UIEventProgressWindowView { id: progressWindow; transition: eventTransition }
    UIEventBeginWindowView { eventProgressWindow: progressWindow }
    UIEventFinishedWindowView { id: finishedWindow }
    EventTransitionView {
        id: eventTransition

        rewardsSlot: screens.screen.eventRewardsSlot
        leaveSlot: screens.screen.leaveEventSlot
        eventProgressWindow: progressWindow
        eventFinishedWindow: finishedWindow
    }
}
