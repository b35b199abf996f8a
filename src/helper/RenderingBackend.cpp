/*
 * Decides how Qt Quick draws before any window exists. An environment request wins. Otherwise
 * choose makes a throwaway OpenGL context on an offscreen surface and reads its renderer name. It
 * picks the software renderer when there is no name or the name is a known software rasterizer.
 * chooseIfAsked applies only an explicit request, and isSoftware reads back the backend name.
 */
#include "helper/RenderingBackend.h"

#include "log/LogCategories.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

QSGRendererInterface::GraphicsApi RenderingBackend::choose()
{
    QSGRendererInterface::GraphicsApi api = asked();
    if (api == QSGRendererInterface::Unknown) {
        const QByteArray renderer = openGlRenderer();
        // For example, a renderer string containing "llvmpipe" gives Software, and so does an
        // empty one.
        api = renderer.isEmpty() || isSoftwareRasterizer(renderer) ? QSGRendererInterface::Software
                                                                  : QSGRendererInterface::OpenGL;
        qCInfo(lcShell) << "OpenGL renderer" << renderer << "- drawing with"
                        << (api == QSGRendererInterface::Software ? "the software renderer" : "OpenGL");
    }
    // The API is set in every case, including an environment request, so windows made after this
    // call use it.
    QQuickWindow::setGraphicsApi(api);
    return api;
}

void RenderingBackend::chooseIfAsked()
{
    const QSGRendererInterface::GraphicsApi api = asked();
    if (api != QSGRendererInterface::Unknown)
        QQuickWindow::setGraphicsApi(api);
}

// The backend asked for by name: QQuickWindow::graphicsApi() keeps answering with the
// hardware interface the software adaptation sits beside.
bool RenderingBackend::isSoftware()
{
    const QString backend = QQuickWindow::sceneGraphBackend().isEmpty()
                                ? qEnvironmentVariable("QT_QUICK_BACKEND")
                                : QQuickWindow::sceneGraphBackend();
    return backend == QLatin1String("software");
}

bool RenderingBackend::isSoftwareRasterizer(const QByteArray &renderer)
{
    static const char *const kRasterizers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                               "microsoft basic render", "gdi generic"};
    // Lower-casing lets the lowercase table also match names written as "GDI Generic".
    const QByteArray name = renderer.toLower();
    for (const char *rasterizer : kRasterizers) {
        if (name.contains(rasterizer))
            return true;
    }
    return false;
}

// Empty where no OpenGL context can be made at all.
QByteArray RenderingBackend::openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    // makeCurrent needs a surface, and the offscreen one takes the context's format so that no
    // window is needed.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    // A null answer gives an empty name, which choose treats like having no context.
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    context.doneCurrent();
    return renderer;
}

// Unknown when the environment asks for no particular way.
QSGRendererInterface::GraphicsApi RenderingBackend::asked()
{
    // Case is ignored, so "OpenGL" counts, and any other value or none gives Unknown.
    const QByteArray wanted = qgetenv("NORVALE_RENDERING").toLower();
    if (wanted == "software")
        return QSGRendererInterface::Software;
    if (wanted == "opengl")
        return QSGRendererInterface::OpenGL;
    return QSGRendererInterface::Unknown;
}
