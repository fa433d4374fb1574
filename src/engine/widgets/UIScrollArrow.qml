import QtQuick
import Marrowfield.Engine

// Hints that a list goes on. Positions run from 0 to 1: left to right, and bottom to top.
Icon {
    required property Flickable scrollRect
    property bool isHorizontal: false
    // Whether the arrow shows below its hide position or above it.
    property bool hideBelowPosition: false
    property real hidePosition: 0.01

    readonly property real range: isHorizontal ? scrollRect.contentWidth - scrollRect.width
                                               : scrollRect.contentHeight - scrollRect.height
    readonly property real position: isHorizontal ? scrollRect.contentX / range : 1 - scrollRect.contentY / range

    objectName: "UIScrollArrow"
    visible: range > 1 && (hideBelowPosition ? position < hidePosition : position > hidePosition)
    name: isHorizontal ? (hideBelowPosition ? "chevron-right" : "chevron-left")
                       : (hideBelowPosition ? "chevron-up" : "chevron-down")
}
