/*
 * Holds one base colour and gives QML seven constant shades of it, each computed on read from
 * m_normal by QColor::darker or lighter, so nothing else is stored. QML cannot create it.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One accent colour in the seven shades the controls use, darkest to lightest.
class FluAccentColor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by FluColors.createAccentColor")
    Q_PROPERTY(QColor darkest READ darkest CONSTANT)
    Q_PROPERTY(QColor darker READ darker CONSTANT)
    Q_PROPERTY(QColor dark READ dark CONSTANT)
    Q_PROPERTY(QColor normal READ normal CONSTANT)
    Q_PROPERTY(QColor light READ light CONSTANT)
    Q_PROPERTY(QColor lighter READ lighter CONSTANT)
    Q_PROPERTY(QColor lightest READ lightest CONSTANT)

public:
    FluAccentColor(const QColor &normal, QObject *parent);

    // The factors are percentages of HSV value: darker(175) divides it by 1.75 and lighter(118)
    // multiplies it by 1.18. Where lighter would push value past 255, Qt lowers saturation
    // instead, so the light shades of a bright colour also turn paler.
    QColor darkest() const { return m_normal.darker(175); }
    QColor darker() const { return m_normal.darker(145); }
    QColor dark() const { return m_normal.darker(118); }
    QColor normal() const { return m_normal; }
    QColor light() const { return m_normal.lighter(118); }
    QColor lighter() const { return m_normal.lighter(140); }
    QColor lightest() const { return m_normal.lighter(165); }

private:
    QColor m_normal;
};
