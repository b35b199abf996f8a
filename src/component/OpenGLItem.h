#pragma once

#include <QQuickFramebufferObject>

// An animated full-item pattern drawn with OpenGL into a multisampled framebuffer:
// shows native rendering inside the scene.
class OpenGLItem : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(qreal t READ t WRITE setT NOTIFY tChanged)
public:
    explicit OpenGLItem(QQuickItem *parent = nullptr);

    qreal t() const { return m_t; }
    void setT(qreal t);

    Renderer *createRenderer() const override;

Q_SIGNALS:
    void tChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    qreal m_t = 0;
};
