/*
 * Holds the t that its renderer copies in synchronize, and asks for a new frame on every coarse 1
 * ms timer tick; setT ignores fuzzy-equal values.
 */
#include "component/OpenGLItem.h"

#include "component/FBORenderer.h"

OpenGLItem::OpenGLItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
{
    setMirrorVertically(true);
    startTimer(1, Qt::CoarseTimer);
}

void OpenGLItem::setT(qreal t)
{
    if (qFuzzyCompare(m_t, t))
        return;
    m_t = t;
    Q_EMIT tChanged();
}

QQuickFramebufferObject::Renderer *OpenGLItem::createRenderer() const
{
    return new FBORenderer;
}

void OpenGLItem::timerEvent(QTimerEvent *)
{
    update();
}
