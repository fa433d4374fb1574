import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// A tutorial's step. It dims all of its parent but one item, lets only that item be pressed, and has the
// mechanic say why. Its children go into his bubble.
Item {
    id: spotlight

    // Without one, everything is dimmed.
    property Item target
    // Off, the target is only shown, and a button in the bubble leads on.
    property bool passesTaps: true
    property alias text: bubble.text
    default property alias content: bubble.content

    property rect hole
    readonly property bool isHoleLow: hole.y + hole.height / 2 > height / 2

    function follow() {
        const margin = Theme.gapSmall + 2
        hole = target ? mapFromItem(target, -margin, -margin, target.width + 2 * margin, target.height + 2 * margin)
                      : Qt.rect(width / 2, height * 0.66, 0, 0)
    }

    anchors.fill: parent
    onVisibleChanged: follow()
    onTargetChanged: follow()

    data: [
        // No binding can follow an item whose parents move.
        Timer {
            interval: 50
            running: spotlight.visible
            repeat: true
            triggeredOnStart: true
            onTriggered: spotlight.follow()
        },
        Blocker {
            onPressed: mouse => {
                const target = spotlight.target
                mouse.accepted = !(spotlight.passesTaps && target && target.contains(mapToItem(target, mouse.x, mouse.y)))
            }
        },
        Item {
            anchors.fill: parent
            opacity: 0.8

            Rectangle { id: above; width: parent.width; height: Math.round(spotlight.hole.y); color: Theme.veil }
            Rectangle {
                id: below

                y: Math.round(spotlight.hole.y + spotlight.hole.height)
                width: parent.width
                height: parent.height - y
                color: Theme.veil
            }
            Rectangle {
                anchors { top: above.bottom; bottom: below.top }
                width: Math.round(spotlight.hole.x)
                color: Theme.veil
            }
            Rectangle {
                anchors { top: above.bottom; bottom: below.top }
                x: Math.round(spotlight.hole.x + spotlight.hole.width)
                width: parent.width - x
                color: Theme.veil
            }
        },
        Rectangle {
            id: frame

            x: spotlight.hole.x - 2
            y: spotlight.hole.y - 2
            width: spotlight.hole.width + 4
            height: spotlight.hole.height + 4
            visible: spotlight.target !== null
            radius: Theme.radius
            color: "transparent"
            border { width: 4; color: Theme.amber }
        },
        SpeechBubble {
            id: bubble

            readonly property real distance: spotlight.passesTaps ? 72 : Theme.gapLarge

            x: Math.max(Theme.gapLarge, Math.min(frame.x + (frame.width - width) / 2,
                                                 spotlight.width - width - Theme.gapLarge))
            y: spotlight.isHoleLow ? frame.y - distance - height : frame.y + frame.height + distance
        },
        PointingHand {
            x: frame.x + frame.width / 2
            y: fromAbove ? frame.y + Theme.gapLarge : frame.y + frame.height - Theme.gapLarge
            visible: frame.visible && spotlight.passesTaps
            fromAbove: spotlight.isHoleLow
        }
    ]
}
