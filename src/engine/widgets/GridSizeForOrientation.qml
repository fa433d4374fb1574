import QtQuick
import Marrowfield.Engine

// A centred grid whose cells change their size when the screen turns.
CenteredGridLayoutGroup {
    property size portraitCellSize
    property size landscapeCellSize

    cellSize: Stage.isLandscape ? landscapeCellSize : portraitCellSize
}
