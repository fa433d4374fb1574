import QtQuick

// What a window shows, made the first time the window is shown and kept from then on: most windows stay
// closed, and making their rows at start would cost the start its time and memory. Give it the rows as
// `sourceComponent: ScrollList { ... }`; they fill it, and layouts see their implicit size.
Item {
    id: deferred

    property Component sourceComponent
    // Null until first shown.
    property Item item: null

    function make() {
        if (!visible || item !== null || sourceComponent === null)
            return
        // Not a Loader: a component bound to its file may only be made from its own context.
        item = sourceComponent.createObject(deferred)
        item.anchors.fill = deferred
    }

    implicitWidth: item !== null ? item.implicitWidth : 0
    implicitHeight: item !== null ? item.implicitHeight : 0
    onVisibleChanged: make()
    Component.onCompleted: make()
}
