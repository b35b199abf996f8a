#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>

class QPropertyAnimation;
class QQuickItemGrabResult;

// Animates a change of the window's whole look: a snapshot of the target lies over the live
// window while a circle around `center` opens (darkToLight) or closes over it.
class CircularReveal : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool darkToLight READ darkToLight WRITE setDarkToLight NOTIFY darkToLightChanged)

public:
    explicit CircularReveal(QQuickItem *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    int radius() const { return m_radius; }
    void setRadius(int radius);
    bool darkToLight() const { return m_darkToLight; }
    void setDarkToLight(bool darkToLight);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void targetChanged();
    void radiusChanged();
    void darkToLightChanged();
    void imageChanged();
    void animationFinished();

public Q_SLOTS:
    void handleGrabResult();

public:
    // Snapshots the target at w x h and, once it is on screen, animates the circle around
    // `center` up to (or down from) `radius`. Without a target nothing happens.
    Q_INVOKABLE void start(int w, int h, const QPoint &center, int radius);

private:
    QPointer<QQuickItem> m_target;
    int m_radius = 0;
    bool m_darkToLight = false;
    QPropertyAnimation *m_animation;
    QImage m_image;
    QPoint m_center;
    QSharedPointer<QQuickItemGrabResult> m_grabResult;
};
