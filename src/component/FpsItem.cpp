#include "component/FpsItem.h"

#include <QQuickWindow>

FpsItem::FpsItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &FpsItem::sample);
    m_timer->start();
    // Built with a parent, the item already has its window, and no scene change follows.
    countFramesOf(window());
}

FpsItem::~FpsItem()
{
    disconnect(m_afterRendering);
}

void FpsItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        countFramesOf(data.window);
}

void FpsItem::countFramesOf(QQuickWindow *window)
{
    // Only the current window's frames count.
    disconnect(m_afterRendering);
    if (!window)
        return;
    auto frames = m_frames;
    m_afterRendering = connect(
        window, &QQuickWindow::afterRendering, window, [frames] { ++*frames; }, Qt::DirectConnection);
}

void FpsItem::sample()
{
    m_fps = m_frames->exchange(0);
    Q_EMIT fpsChanged();
}
