#pragma once

#include "engine/scene/Property.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A grid of equal cells whose last, partly filled line is aligned on its own.
class CenteredGridLayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QSizeF, cellSize, 100, 100)
    SCENE_DATA(QSizeF, spacing, 0, 0)
    SCENE_DATA(double, padding)
    SCENE_DATA(Qt::Corner, startCorner, Qt::TopLeftCorner)
    SCENE_DATA(Qt::Orientation, startAxis, Qt::Horizontal)
    // 0 is left or top, 1 right or bottom.
    SCENE_DATA(QPointF, childAlignment, 0.5, 0)
    // Give one of these, or neither to have as many as fit.
    SCENE_DATA(int, fixedColumns)
    SCENE_DATA(int, fixedRows)

public:
    explicit CenteredGridLayoutGroup(QQuickItem* parent = nullptr);

private:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    int LineLength(int cellCount) const;
    QSizeF BlockSize(QSize cells) const;
    QPointF BlockStart(QSize cells) const;
};
