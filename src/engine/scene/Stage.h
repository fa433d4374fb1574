#pragma once

#include "engine/scene/Property.h"

#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;

// Lets the windows' queue know which of their openings the player's input made.
class StageWindow : public QQuickWindow {
protected:
    bool event(QEvent* event) override;
};

// The window, measured in layout units. It is always at least 540 x 960 of them, and grows along one side to
// fill a window of another shape.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    STATE(double, width)
    STATE(double, height)
    STATE(bool, isLandscape)
    STATE(double, pixelsPerUnit, 1)
    // Something opaque lies over the whole window, so what is beneath it need not be drawn.
    STATE(bool, isCovered)

public:
    static constexpr QSize SMALLEST_SIZE{540, 960};

    explicit Stage(const QString& title);
    static Stage* create(QQmlEngine*, QJSEngine*);

    QQuickWindow& Window() { return window; }
    // The item that scenes are placed in.
    QQuickItem& Root() { return *root; }

    // Makes a template below the parent, as the scene does: its components have had OnCreate and OnEnable on
    // return, so that what they show is ready for the frame that first draws them.
    Q_INVOKABLE static QQuickItem* Make(QQmlComponent* prefab, QQuickItem* parent);
    // Where a Picture is loaded from.
    Q_INVOKABLE static QUrl PictureUrl(const QString& picture);
    // A text with "<color=#RRGGBB>", "<color=green>" or "<color=orange>" tags, in the form that a label
    // draws. Any other tag stays literal.
    Q_INVOKABLE static QString StyledText(const QString& markup);

private:
    void Fit();

    StageWindow window;
    QQuickItem* root;
};
