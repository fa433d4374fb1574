pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Liveops
import Marrowfield.App

// The developer's window, reached from the settings window, and its test bench.
UIDebug {
    id: developer

    // Where its entrance goes in the settings window.
    required property Item openerSlot
    required property UIStore store

    // A tool that works each time it is enabled.
    function run(tool: Item) {
        tool.visible = false
        tool.visible = true
    }

    anchors.fill: parent
    root: entrance

    component Section: Column {
        property alias title: heading.text

        width: parent ? parent.width : 0
        spacing: Theme.gap

        Heading {
            id: heading
            width: parent.width
            font.pixelSize: Theme.textBody
            horizontalAlignment: Text.AlignLeft
            color: Theme.canvas
        }
    }
    component Tool: Button {
        width: parent ? parent.width : 0
        textSize: Theme.textBody
        color: Theme.steel
    }
    // Two or three tools side by side.
    component ToolRow: Row {
        readonly property real cell: (width - (children.length - 1) * spacing) / Math.max(children.length, 1)

        width: parent ? parent.width : 0
        spacing: Theme.gap
    }
    component Arena: Panel {
        width: parent ? parent.width : 0
        height: 96
        sunken: true
        clip: true
    }

    Button {
        id: entrance

        objectName: "Open"
        parent: developer.openerSlot
        anchors.fill: parent
        text: "Developer tools"
        icon: "mechanic"
        color: Theme.olive
        onClicked: developer.Open()
    }

    // Tools that go on working after their window has closed.
    CameraCapture { id: camera }
    DebugEventDatabase { id: eventDatabase; visible: false }
    PlayerPrefCheck { id: storeCheck; visible: false }

    Dialog {
        objectName: "developerWindow"
        open: developer.isOpen
        title: "Developer"
        icon: "mechanic"
        closeName: "Close"
        onCloseClicked: developer.Close()

        Deferred {
            Layout.fillWidth: true
            Layout.preferredHeight: 700
            sourceComponent: ScrollList {
                spacing: Theme.gapLarge

                Section {
                    title: "Currencies \u00d7 1000"

                    ToolRow {
                        id: currencies

                        DebugCurrencyAdd {
                            id: cash
                            width: currencies.cell
                            height: Theme.buttonHeight
                            currencyType: DebugCurrencyAdd.CASH

                            Tool { objectName: "Add"; width: parent.width; text: "Cash"; icon: "cash"; onClicked: cash.Add() }
                        }
                        DebugCurrencyAdd {
                            id: coins
                            width: currencies.cell
                            height: Theme.buttonHeight
                            currencyType: DebugCurrencyAdd.COIN

                            Tool { objectName: "Add"; width: parent.width; text: "Coins"; icon: "coins"; onClicked: coins.Add() }
                        }
                        DebugCurrencyAdd {
                            id: eventCurrency
                            width: currencies.cell
                            height: Theme.buttonHeight
                            currencyType: DebugCurrencyAdd.EVENT

                            Tool {
                                objectName: "Add"
                                width: parent.width
                                text: "Event"
                                icon: "event"
                                onClicked: eventCurrency.Add()
                            }
                        }
                    }
                }
                Section {
                    title: "Open vehicles"

                    DebugOpenTank {
                        width: parent.width
                        height: vehicleButtons.height
                        contentSizeFitter: vehicleButtons
                        buttonPrefab: Component {
                            Tool {
                                objectName: "OpenVehicle"
                                width: (vehicleButtons.width - 2 * vehicleButtons.spacing) / 3
                                textSize: Theme.textSmall + 1
                                color: Theme.amber
                            }
                        }

                        Flow { id: vehicleButtons; width: parent.width; spacing: Theme.gap }
                    }
                }
                Section {
                    title: "Offers and events"

                    DebugTriggerNextOffer {
                        width: parent.width
                        height: Theme.buttonHeight
                        button: nextOffer
                        _store: developer.store

                        Tool { id: nextOffer; objectName: "button"; text: "Start the next offer"; icon: "offer" }
                    }
                    ToolRow {
                        id: eventTools

                        Tool {
                            objectName: "LogEventDatabase"
                            width: eventTools.cell
                            text: "Log events"
                            icon: "cloud"
                            onClicked: developer.run(eventDatabase)
                        }
                        Tool {
                            objectName: "WriteDemoEvent"
                            width: eventTools.cell
                            text: "Write demo event"
                            icon: "event"
                            onClicked: developer.WriteDemoEvent()
                        }
                    }
                }
                Section {
                    title: "Campaign"

                    SkipFirstCampaign {
                        id: skip
                        width: parent.width
                        height: Theme.buttonHeight

                        Tool { objectName: "Skip"; text: "Win the first campaign"; icon: "campaign"; onClicked: skip.Skip() }
                    }
                }
                Section {
                    title: "Game speed"

                    SpeedUp {
                        id: speed
                        width: parent.width
                        height: Theme.buttonHeight + timeScale.height + Theme.gap

                        ToolRow {
                            id: speeds

                            Tool {
                                objectName: "SpeedUpTime2X"
                                width: speeds.cell
                                text: "2\u00d7"
                                icon: "time-warp"
                                color: speed.timeScale === 2 ? Theme.green : Theme.steel
                                onClicked: speed.SpeedUpTime2X(speed.timeScale !== 2)
                            }
                            Tool {
                                objectName: "SpeedUpTime5X"
                                width: speeds.cell
                                text: "5\u00d7"
                                icon: "time-warp"
                                color: speed.timeScale === 5 ? Theme.green : Theme.steel
                                onClicked: speed.SpeedUpTime5X(speed.timeScale !== 5)
                            }
                            Tool {
                                objectName: "SpeedUpTime10X"
                                width: speeds.cell
                                text: "10\u00d7"
                                icon: "time-warp"
                                color: speed.timeScale === 10 ? Theme.green : Theme.steel
                                onClicked: speed.SpeedUpTime10X(speed.timeScale !== 10)
                            }
                        }
                        Label {
                            id: timeScale
                            objectName: "timeScale"
                            y: Theme.buttonHeight + Theme.gap
                            width: parent.width
                            text: "Time runs at \u00d7" + speed.timeScale
                            color: Theme.muted
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
                Section {
                    title: "Checks"

                    ToolRow {
                        id: checks

                        Tool {
                            objectName: "capture"
                            width: checks.cell
                            text: "Screenshot"
                            icon: "camera"
                            onClicked: {
                                developer.CloseAll()
                                camera.capture = true
                            }
                        }
                        Tool {
                            objectName: "CheckSettingsStore"
                            width: checks.cell
                            text: "Settings store"
                            icon: "gear"
                            onClicked: developer.run(storeCheck)
                        }
                    }
                    Label {
                        objectName: "savedFileText"
                        width: parent.width
                        visible: text !== ""
                        text: camera.savedFileText
                        color: Theme.muted
                        font.pixelSize: Theme.textSmall
                    }
                    Tool { objectName: "OpenTestBench"; text: "Test bench"; icon: "target"; onClicked: developer.OpenTestBench() }
                }
                Section {
                    title: "Log"

                    Panel {
                        width: parent.width
                        height: logText.implicitHeight + 2 * Theme.gap
                        sunken: true

                        Text {
                            id: logText

                            objectName: "log"
                            x: Theme.gap
                            y: Theme.gap
                            width: parent.width - 2 * Theme.gap
                            text: developer.log
                            color: Theme.muted
                            font.family: Theme.bodyFont
                            font.pixelSize: Theme.textSmall
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            maximumLineCount: 12
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Dialog {
        objectName: "testBench"
        open: developer.isTestBenchOpen
        title: "Test bench"
        icon: "target"
        closeName: "CloseTestBench"
        onCloseClicked: developer.CloseTestBench()

        Deferred {
            Layout.fillWidth: true
            Layout.preferredHeight: 640
            sourceComponent: ScrollList {
                spacing: Theme.gapLarge

                Section {
                    title: "Gradient cut-off"

                    Panel {
                        width: parent.width
                        height: 28
                        sunken: true

                        QtObject { id: cutoffMaterial; property real _Cutoff: 0 }
                        TestGradient {
                            anchors { fill: parent; margins: 3 }
                            m: cutoffMaterial

                            Rectangle {
                                objectName: "cutoff"
                                width: parent.width * cutoffMaterial._Cutoff
                                height: parent.height
                                radius: Theme.radiusSmall
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: Theme.olive }
                                    GradientStop { position: 1; color: Theme.amber }
                                }
                            }
                        }
                    }
                }
                Section {
                    title: "Bullet overlap"

                    Arena {
                        Rectangle {
                            id: bulletTarget
                            objectName: "target"
                            x: parent.width - width - 40
                            y: 18
                            width: 60
                            height: 60
                            radius: 6
                            color: Theme.red
                            border.color: Theme.outline

                            Icon { anchors.centerIn: parent; name: "target"; size: 40 }
                        }
                        BulletTest {
                            id: bullet
                            objectName: "bullet"
                            x: 30
                            y: 36
                            width: 36
                            height: 24
                            target: bulletTarget

                            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.amber; border.color: Theme.outline }
                            MouseArea { anchors.fill: parent; drag.target: bullet }
                        }
                        Label {
                            objectName: "isHit"
                            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                            text: bullet.isHit ? "Hit" : "Miss"
                            color: bullet.isHit ? Theme.cash : Theme.muted
                            bold: true
                        }
                    }
                }
                Section {
                    title: "Enemy spawn"

                    Arena {
                        Rectangle {
                            id: spawnZone
                            x: 40
                            y: 20
                            width: 360
                            height: 56
                            color: "transparent"
                            radius: Theme.radiusSmall
                            border { width: 2; color: Theme.edge }
                        }
                        Rectangle {
                            id: enemy
                            objectName: "enemy"
                            x: 190
                            y: 30
                            width: 48
                            height: 36
                            radius: 4
                            color: Theme.red
                            border.color: Theme.outline
                        }
                        ShootTest {
                            id: shoot
                            enemy: enemy
                            enemySpawnZone: spawnZone
                        }
                    }
                    ToolRow {
                        id: spawns

                        Tool {
                            objectName: "SpawnLeft"
                            width: spawns.cell
                            text: "At " + Math.round(shoot.minSpawnX)
                            icon: "chevron-left"
                            onClicked: {
                                shoot.newEnemySpawnX = shoot.minSpawnX
                                shoot.respawnEnemy = true
                            }
                        }
                        Tool {
                            objectName: "SpawnRight"
                            width: spawns.cell
                            text: "At " + Math.round(shoot.maxSpawnX)
                            icon: "chevron-right"
                            onClicked: {
                                shoot.newEnemySpawnX = shoot.maxSpawnX
                                shoot.respawnEnemy = true
                            }
                        }
                    }
                }
                Section {
                    title: "Distance and splash"

                    Arena {
                        height: 130

                        Rectangle {
                            id: splash
                            anchors.centerIn: far
                            radius: width / 2
                            color: "#40bb4a36"
                            border.color: Theme.red
                        }
                        Rectangle { id: near; x: 40; y: 53; width: 24; height: 24; radius: 12; color: Theme.blue }
                        Rectangle {
                            id: far
                            objectName: "far"
                            x: 300
                            y: 53
                            width: 24
                            height: 24
                            radius: 12
                            color: Theme.red

                            MouseArea { anchors.fill: parent; drag.target: far }
                        }
                        DistanceTest {
                            id: distance
                            t1: near
                            t2: far
                            splashZone: splash
                            splashRadius: 40
                        }
                        Label {
                            objectName: "display"
                            anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                            text: distance.display
                            bold: true
                        }
                    }
                }
                Section {
                    title: "Layout origin"

                    Arena {
                        height: 80

                        Rectangle {
                            id: marker
                            objectName: "minPoint"
                            x: 200
                            y: 30
                            width: 20
                            height: 20
                            color: Theme.amber
                            border.color: Theme.outline

                            MouseArea { anchors.fill: parent; drag.target: marker }
                        }
                        RandomPositionTest { id: origin; minPoint: marker }
                    }
                    Tool { objectName: "rnd"; text: "To the corner"; icon: "chevron-up"; onClicked: origin.rnd = true }
                }
            }
        }
    }
}
