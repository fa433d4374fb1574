/*
 * Asks once, after a frame, what draws the window.
 */
#include "workshop/environment/GraphicsCard.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

void GraphicsCard::OnCreate()
{
    // The driver can be asked only while a frame is being drawn.
    connect(window(), &QQuickWindow::afterRendering, this, &GraphicsCard::Ask, Qt::SingleShotConnection);
}

void GraphicsCard::Ask()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    // Without a current OpenGL context, only Qt's own software renderer counts as no card.
    if (!context) {
        isPresent = window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
        return;
    }
    const QByteArray renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterizers, which offer OpenGL without a card.
    isPresent = !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}
