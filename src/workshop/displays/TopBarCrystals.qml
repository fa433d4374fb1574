import QtQuick
import Marrowfield.Core
import Marrowfield.Workshop

// A top bar's crystal balance. Won crystals fly to its icon.
UICrystalsDisplayView {
    id: display

    FlowTarget { width: display.height; height: width; icon: "crystal" }
}
