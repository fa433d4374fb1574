pragma ComponentBehavior: Bound
import QtQuick

// What a battle shows, made of Qt Quick's own items: the ground twice, 39 vehicles with a turned turret, a bar
// and a number each, 100 shells, and a bar at the top and the bottom. Everything moves with the time.
Item {
    id: field

    required property url ground
    required property var hulls
    required property var turrets
    required property url shell
    property real time: 0

    width: 540
    height: 960
    clip: true

    Repeater {
        model: 2

        Image {
            required property int index

            // Two tiles cover the view wherever the ground has slid to.
            y: (field.time * 40) % 240 - 240 + index * 720
            width: 540
            height: 720
            source: field.ground
        }
    }

    Repeater {
        model: 39

        Item {
            id: vehicle

            required property int index
            readonly property bool isEnemy: index >= 9

            x: isEnemy ? 40 + (index * 53) % 460 + 8 * Math.sin(field.time + index) : 150 + (index % 3) * 120
            y: isEnemy ? 60 + (index * 37) % 420 + 20 * field.time % 40 : 620 + Math.floor(index / 3) * 95
            rotation: isEnemy ? 180 + 4 * Math.sin(field.time * 2 + index) : 0

            Image {
                anchors.centerIn: parent
                width: 64
                height: 64
                source: field.hulls[vehicle.index % field.hulls.length]
                smooth: true
            }
            Image {
                anchors.centerIn: parent
                width: 64
                height: 64
                rotation: 30 * Math.sin(field.time + vehicle.index)
                source: field.turrets[vehicle.index % field.turrets.length]
                smooth: true
            }
            Rectangle {
                x: -26
                y: -50
                width: 52
                height: 12
                rotation: -vehicle.rotation
                color: "#dd11130d"

                Rectangle {
                    x: 1.5
                    y: 1.5
                    width: 49 * (0.5 + 0.5 * Math.sin(field.time + vehicle.index))
                    height: 9
                    color: vehicle.isEnemy ? "#dd4b35" : "#6fc043"
                }
                Text {
                    anchors.centerIn: parent
                    text: (vehicle.index * 7 + Math.floor(field.time)) % 100 + "AH"
                    color: "white"
                    font.family: "Roboto Condensed"
                    font.bold: true
                    font.pixelSize: 13
                    style: Text.Outline
                    styleColor: "#11130d"
                }
            }
        }
    }

    Repeater {
        model: 100

        Image {
            required property int index

            x: 60 + (index * 41) % 420
            y: 900 - (index * 97 + field.time * 450) % 860
            width: 12
            height: 56
            rotation: 8 * Math.sin(index)
            source: field.shell
            sourceSize.width: 12
            sourceSize.height: 56
            smooth: true
        }
    }

    Rectangle {
        width: parent.width
        height: 110
        color: "#2b2f22"
    }
    Rectangle {
        y: parent.height - 84
        width: parent.width
        height: 84
        color: "#2b2f22"
    }
}
