import QtQuick
import Marrowfield.Engine

// What a window shows, made the first time the window is shown and kept from then on: most windows stay
// closed, and making their rows at start would cost the start its time and memory. Give it the rows as
// `sourceComponent: ScrollList { ... }`; they fill it, and layouts see their implicit size.
Item {
    id: deferred

    property Component sourceComponent
    // Null until first shown.
    property Item item: null
    property bool isComplete: false

    // Not a Loader: a component bound to its file may only be made from its own context.
    function make(rows: Item) {
        item = rows
        item.anchors.fill = deferred
    }

    implicitWidth: item !== null ? item.implicitWidth : 0
    implicitHeight: item !== null ? item.implicitHeight : 0
    // Opened later, the rows' components are made ready at once, before the window's first frame.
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
