import QtQuick
import Marrowfield.Liveops

UIDynamicProduct {
    id: product

    property alias icon: tile.icon
    property alias caption: tile.caption

    width: tile.width
    height: tile.height
    visible: Shown

    ProductTile { id: tile; text: product.ValueText; textName: "_valueText" }
}
