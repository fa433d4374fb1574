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
    // What the bubble keeps clear of where it can, such as the list that the target lies in.
    property Item clearOf

    property rect hole
    property rect clearRect
    readonly property bool isHoleLow: hole.y + hole.height / 2 > height / 2

    function follow() {
        const margin = Theme.gapSmall + 2
        hole = target ? mapFromItem(target, -margin, -margin, target.width + 2 * margin, target.height + 2 * margin)
                      : Qt.rect(width / 2, height * 0.66, 0, 0)
        clearRect = clearOf ? mapFromItem(clearOf, 0, 0, clearOf.width, clearOf.height) : Qt.rect(0, 0, 0, 0)
    }

    // Above or below the target, on the side with more room. Where that covers what it keeps clear of, on the
    // other side, or else beside it, level with the target if the target lies in it.
    function placeBubble(width, height, distance) {
        const edge = Theme.gapLarge
        const overlaps = (x, y, r) => x < r.x + r.width && r.x < x + width && y < r.y + r.height && r.y < y + height
        const fits = (x, y) => x >= 0 && y >= 0 && x + width <= spotlight.width && y + height <= spotlight.height
                               && !overlaps(x, y, clearRect) && !overlaps(x, y, frame)
        const centred = Math.max(edge, Math.min(frame.x + (frame.width - width) / 2, spotlight.width - width - edge))
        const above = frame.y - distance - height
        const below = frame.y + frame.height + distance
        const first = isHoleLow ? above : below
        if (!clearOf || fits(centred, first))
            return Qt.point(centred, first)
        const second = isHoleLow ? below : above
        if (fits(centred, second))
            return Qt.point(centred, second)
        const level = Math.max(edge, Math.min(frame.y + (frame.height - height) / 2, spotlight.height - height - edge))
        const isInside = frame.x >= clearRect.x && frame.x + frame.width <= clearRect.x + clearRect.width
        for (const x of [clearRect.x - edge - width, clearRect.x + clearRect.width + edge]) {
            for (const y of isInside ? [level] : [first, level]) {
                if (fits(x, y))
                    return Qt.point(x, y)
            }
        }
        return Qt.point(centred, first)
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

            objectName: "bubble"

            readonly property real distance: spotlight.passesTaps ? 72 : Theme.gapLarge
            readonly property point place: spotlight.placeBubble(width, height, distance)

            x: place.x
            y: place.y
        },
        PointingHand {
            x: frame.x + frame.width / 2
            y: fromAbove ? frame.y + Theme.gapLarge : frame.y + frame.height - Theme.gapLarge
            visible: frame.visible && spotlight.passesTaps
            fromAbove: spotlight.isHoleLow
        }
    ]
}
