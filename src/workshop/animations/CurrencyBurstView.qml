pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

CurrencyBurst {
    id: burst

    readonly property int count: 14
    // Milliseconds.
    readonly property int scatterTime: 320
    readonly property int flightTime: 480
    readonly property int stagger: 35
    readonly property int totalTime: scatterTime + flightTime + count * stagger
    property real time

    NumberAnimation on time { from: 0; to: burst.totalTime; duration: burst.totalTime; onFinished: burst.Finish() }

    Repeater {
        model: burst.count

        Icon {
            required property int index

            // Laid out like the seeds of a sunflower: even, yet without a visible pattern.
            readonly property real angle: index * 2.4
            readonly property real reach: 32 * Math.sqrt(index + 0.5) * scattered
            readonly property real scattered: 1 - Math.pow(1 - Math.min(1, burst.time / burst.scatterTime), 3)
            readonly property real flown: Math.pow(Math.max(0, (burst.time - burst.scatterTime - index * burst.stagger)
                                                               / burst.flightTime), 2)

            x: Math.cos(angle) * reach * (1 - flown) + burst.destination.x * flown - width / 2
            y: Math.sin(angle) * reach * (1 - flown) + burst.destination.y * flown - height / 2
            visible: flown < 1
            name: burst.icon
            size: 52
            scale: scattered * (1 - 0.3 * flown)
            rotation: 25 * Math.sin(angle * 3) * (1 - flown)
        }
    }
}
