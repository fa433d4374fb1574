import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The look of a floating text: it pops up at the middle of its container, rises and fades.
IconLabel {
    id: floater

    required property TextAnimationContainer container
    property real rise: 70
    // Sideways, so that texts which follow each other closely stay readable.
    property real drift: 0
    property alias duration: flight.duration
    property real progress

    readonly property real eased: 1 - Math.pow(1 - progress, 2)

    x: (container.width - width) / 2 + drift * eased
    y: (container.height - height) / 2 - rise * eased
    scale: Math.min(1, 0.6 + progress * 4)
    opacity: Math.min(1, (1 - progress) * 3)
    objectName: "text"
    text: container.text
    outlined: true

    NumberAnimation on progress {
        id: flight

        running: false
        from: 0
        to: 1
        duration: 900
        onFinished: floater.container.Finish()
    }
    Connections {
        target: floater.container
        function onPlayed() { flight.restart() }
    }
}
