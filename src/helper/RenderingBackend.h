#pragma once

#include <QByteArray>
#include <QSGRendererInterface>

// How Qt Quick draws the windows. OpenGL where a GPU does the work; where the only OpenGL
// is a software rasterizer (virtual machines, remote desktops, servers), Qt Quick's own
// software renderer, which repaints only what changed and draws video as plain images.
// NORVALE_RENDERING=opengl or =software decides instead (for measuring both).
class RenderingBackend
{
public:
    // After the application object exists, before the first window.
    static QSGRendererInterface::GraphicsApi choose();
    // Only when NORVALE_RENDERING asks for one; otherwise Qt's default stays.
    static void chooseIfAsked();

    // Whether the windows of this run draw with the software renderer.
    static bool isSoftware();
    static bool isSoftwareRasterizer(const QByteArray &renderer);

private:
    static QByteArray openGlRenderer();
    static QSGRendererInterface::GraphicsApi asked();
};
