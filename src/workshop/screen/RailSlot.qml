import QtQuick

// The place of one opener on a rail. It takes no room while its opener is hidden.
Item {
    width: 68
    height: visibleChildren.length > 0 ? 72 : 0
}
