import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine

// A heading over a row of packs.
Column {
    id: section

    property alias icon: picture.name
    property alias title: heading.text
    property alias titleName: heading.objectName
    default property alias packs: row.data

    width: parent.width
    spacing: Theme.gapSmall

    data: [
        RowLayout {
            width: section.width
            spacing: Theme.gap

            Icon { id: picture; size: 30 }
            Heading { id: heading; Layout.maximumWidth: section.width - 60; font.pixelSize: Theme.textBody }
            Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.edge }
        },
        RowLayout { id: row; width: section.width; spacing: Theme.gap - 2 }
    ]
}
