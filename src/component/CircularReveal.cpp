/*
 * Plays a circular reveal over a QML item. start() sets up a radius animation and asks for an
 * asynchronous snapshot of the target; when the snapshot is ready, the item shows it and runs the
 * animation. paint() draws the snapshot and erases, with the Clear composition mode, either the
 * circle or everything outside it, so what lies beneath shows through. When the animation ends,
 * the item hides itself and emits animationFinished.
 */
#include "component/CircularReveal.h"

#include "log/LogCategories.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QQuickItemGrabResult>

CircularReveal::CircularReveal(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_animation(new QPropertyAnimation(this, "radius", this))
{
    m_animation->setDuration(333);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    setVisible(false);
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        update();
        setVisible(false);
        emit animationFinished();
    });
    // Each animated radius step repaints the item.
    connect(this, &CircularReveal::radiusChanged, this, [this] { update(); });
}

void CircularReveal::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    emit targetChanged();
}

void CircularReveal::setRadius(int radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
}

void CircularReveal::setDarkToLight(bool darkToLight)
{
    if (m_darkToLight == darkToLight)
        return;
    m_darkToLight = darkToLight;
    emit darkToLightChanged();
}

void CircularReveal::start(int w, int h, const QPoint &center, int radius)
{
    if (!m_target) {
        qCWarning(lcComponent) << "start without a target; nothing to reveal";
        return;
    }
    // A start during a running reveal continues from the current radius instead of jumping back to
    // a start value.
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_animation->stop();
        m_animation->setStartValue(m_radius);
    } else {
        m_animation->setStartValue(m_darkToLight ? radius : 0);
    }
    // With darkToLight the radius shrinks from radius to 0; otherwise it grows from 0 to radius.
    m_animation->setEndValue(m_darkToLight ? 0 : radius);
    m_center = center;
    m_grabResult = m_target->grabToImage(QSize(w, h));
    if (!m_grabResult) {
        qCWarning(lcComponent) << "the target cannot be grabbed (not in a shown window)";
        return;
    }
    connect(m_grabResult.data(), &QQuickItemGrabResult::ready, this, &CircularReveal::handleGrabResult);
}

void CircularReveal::handleGrabResult()
{
    if (!m_grabResult)
        return;
    m_image = m_grabResult->image();
    // The grab result is dropped once read, so a later call finds none and returns early.
    m_grabResult.reset();
    update();
    setVisible(true);
    emit imageChanged();
    m_animation->start();
}

void CircularReveal::paint(QPainter *painter)
{
    painter->save();
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
    QPainterPath circle;
    circle.addEllipse(QPointF(m_center), m_radius, m_radius);
    painter->setCompositionMode(QPainter::CompositionMode_Clear);
    painter->setPen(Qt::NoPen);
    if (m_darkToLight) {
        painter->fillPath(circle, Qt::black);
    } else {
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, width(), height()));
        painter->fillPath(outside.subtracted(circle), Qt::black);
    }
    painter->restore();
}
