/*
 * Fits the scene's root item to the window and turns picture names and markup into forms that QML
 * can show. Size and screen changes all lead to Fit, which sets the scale and the state that views
 * read.
 */
#include "engine/scene/Stage.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/scene/Scene.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

bool StageWindow::event(QEvent* event)
{
    if (!event->isInputEvent())
        return QQuickWindow::event(event);
    const WindowQueue::InputScope input(Engine::Get().windows);
    return QQuickWindow::event(event);
}

Stage::Stage(const QString& title) : root(new QQuickItem(window.contentItem()))
{
    root->setTransformOrigin(QQuickItem::TopLeft);
    window.setTitle(title);
    window.setColor(Qt::black);
    window.setMinimumSize(SMALLEST_SIZE / 3);
    window.resize(SMALLEST_SIZE);
    connect(&window, &QWindow::widthChanged, this, &Stage::Fit);
    connect(&window, &QWindow::heightChanged, this, &Stage::Fit);
    connect(&window, &QWindow::screenChanged, this, &Stage::Fit);
    Fit();
}

Stage* Stage::create(QQmlEngine*, QJSEngine*)
{
    Stage* stage = &Engine::Get().stage;
    // Without this the QML engine would own the object that create returns, and delete it.
    QQmlEngine::setObjectOwnership(stage, QQmlEngine::CppOwnership);
    return stage;
}

void Stage::Fit()
{
    const QSizeF pixels = window.size();
    // An empty window would make the scale 0, by which the size is divided below.
    if (pixels.isEmpty())
        return;
    // The tighter side decides: 1080 x 1200 pixels give the smaller of 2 and 1.25, so the root
    // becomes 864 x 960 units.
    const double scale =
        std::min(pixels.width() / SMALLEST_SIZE.width(), pixels.height() / SMALLEST_SIZE.height());
    root->setScale(scale);
    root->setSize(pixels / scale);
    width = root->width();
    height = root->height();
    isLandscape = pixels.width() > pixels.height();
    pixelsPerUnit = scale * window.devicePixelRatio();
}

QQuickItem* Stage::Make(QQmlComponent* prefab, QQuickItem* parent)
{
    return &Scene::Instantiate(prefab, parent);
}

QUrl Stage::PictureUrl(const QString& picture)
{
    if (picture.isEmpty() || picture.contains(':'))
        return {picture};
    if (picture.contains('/'))
        return QUrl::fromLocalFile(ToQString((Files::Bundle() / picture.toStdString()).string()));
    return {"qrc:/icons/" + picture + ".svg"};
}

QString Stage::StyledText(const QString& markup)
{
    static const QRegularExpression OPENING_TAG("&lt;color=(#[0-9A-Fa-f]{6})&gt;");
    // Order matters. Escaping first makes every tag literal; named colours then become hex, so
    // that one pattern restores both kinds. Line breaks come last, or they would be escaped too.
    return markup.toHtmlEscaped()
        .replace("color=green&gt;", "color=#71D617&gt;")
        .replace("color=orange&gt;", "color=#F0A92E&gt;")
        .replace(OPENING_TAG, R"(<font color="\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>");
}
