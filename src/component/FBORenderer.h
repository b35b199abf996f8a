#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickFramebufferObject>

// Renders an OpenGLItem on the scene graph's render thread.
class FBORenderer : public QQuickFramebufferObject::Renderer, private QOpenGLFunctions
{
public:
    FBORenderer();

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
    // Copies what render() needs while the GUI thread is blocked, so the render thread
    // never reads the item itself.
    void synchronize(QQuickFramebufferObject *item) override;
    void render() override;

private:
    QOpenGLShaderProgram m_program;
    float m_t = 0;
    qreal m_ratio = 1;
    QSizeF m_size;
};
