import QtQuick
import Marrowfield.Engine

// Items made the first time this is shown, and kept from then on: what a closed window, a hidden row or a
// waiting key shows would otherwise cost the start its time and memory. Give it the items as
// `sourceComponent: ColumnLayout { ... }`; they fill it, and layouts see their implicit size.
// Not a Loader: a component bound to its file may only be made from its own context, and the scene must wake
// the items' components before the frame that draws them.
Item {
    id: deferred

    property Component sourceComponent
    // Null until first shown. This and isComplete are set only here, by make() and onCompleted: a QtObject to
    // keep them would cost every waiting key.
    property Item item: null
    property bool isComplete: false

    function make(rows: Item) {
        item = rows
        item.anchors.fill = deferred
    }

    implicitWidth: item !== null ? item.implicitWidth : 0
    implicitHeight: item !== null ? item.implicitHeight : 0
    // Shown later, the items' components are made ready at once, before the frame that draws them.
    onVisibleChanged: {
        if (visible && isComplete && item === null)
            make(Stage.Make(sourceComponent, deferred))
    }
    // Shown from the start, they come to life with the scene around them, in its order.
    Component.onCompleted: {
        isComplete = true
        if (visible)
            make(sourceComponent.createObject(deferred))
    }
}
