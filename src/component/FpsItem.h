#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>

#include <atomic>
#include <memory>

// Frames per second of the window the item sits in, counted on the render thread.
class FpsItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
public:
    explicit FpsItem(QQuickItem *parent = nullptr);
    ~FpsItem() override;

    int fps() const { return m_fps; }

Q_SIGNALS:
    void fpsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void countFramesOf(QQuickWindow *window);
    void sample();

    int m_fps = 0;
    // Shared with the render-thread slot, so a frame that finishes while the item is
    // being destroyed still counts into live memory.
    std::shared_ptr<std::atomic<int>> m_frames = std::make_shared<std::atomic<int>>(0);
    QTimer *m_timer;
    QMetaObject::Connection m_afterRendering;
};
