/*
 * Exposes a fixed palette to QML: eight accent objects, each built in the constructor from one
 * base colour, and greys and basics read through static getters. Every getter returns the same
 * value on every call, which is what the CONSTANT properties rely on. The accent pointers are set
 * once and never reassigned, so their MEMBER properties can be CONSTANT too. createAccentColor
 * adds accents for colours outside the eight.
 */
#pragma once

#include "FluAccentColor.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The named colours: eight accents for the theme swatches and the neutral greys.
class FluColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(FluAccentColor *Yellow MEMBER m_yellow CONSTANT)
    Q_PROPERTY(FluAccentColor *Orange MEMBER m_orange CONSTANT)
    Q_PROPERTY(FluAccentColor *Red MEMBER m_red CONSTANT)
    Q_PROPERTY(FluAccentColor *Magenta MEMBER m_magenta CONSTANT)
    Q_PROPERTY(FluAccentColor *Purple MEMBER m_purple CONSTANT)
    Q_PROPERTY(FluAccentColor *Blue MEMBER m_blue CONSTANT)
    Q_PROPERTY(FluAccentColor *Teal MEMBER m_teal CONSTANT)
    Q_PROPERTY(FluAccentColor *Green MEMBER m_green CONSTANT)
    Q_PROPERTY(QColor Transparent READ transparent CONSTANT)
    Q_PROPERTY(QColor White READ white CONSTANT)
    Q_PROPERTY(QColor Black READ black CONSTANT)
    Q_PROPERTY(QColor Grey10 READ grey10 CONSTANT)
    Q_PROPERTY(QColor Grey20 READ grey20 CONSTANT)
    Q_PROPERTY(QColor Grey30 READ grey30 CONSTANT)
    Q_PROPERTY(QColor Grey40 READ grey40 CONSTANT)
    Q_PROPERTY(QColor Grey60 READ grey60 CONSTANT)
    Q_PROPERTY(QColor Grey80 READ grey80 CONSTANT)
    Q_PROPERTY(QColor Grey100 READ grey100 CONSTANT)
    Q_PROPERTY(QColor Grey120 READ grey120 CONSTANT)
    Q_PROPERTY(QColor Grey140 READ grey140 CONSTANT)
    Q_PROPERTY(QColor Grey160 READ grey160 CONSTANT)
    Q_PROPERTY(QColor Grey180 READ grey180 CONSTANT)
    Q_PROPERTY(QColor Grey200 READ grey200 CONSTANT)
    Q_PROPERTY(QColor Grey220 READ grey220 CONSTANT)

public:
    // Creates the eight accents as children, so they are destroyed with the singleton.
    explicit FluColors(QObject *parent = nullptr);

    // The shades of an accent derived from one colour, for a custom theme colour.
    Q_INVOKABLE FluAccentColor *createAccentColor(const QColor &color);

    // Qt::transparent has alpha 0, so a control painted with it shows whatever lies beneath.
    static QColor transparent() { return Qt::transparent; }
    static QColor white() { return Qt::white; }
    static QColor black() { return Qt::black; }
    // The grey numbers run from lightest (grey10) to darkest (grey220), and every channel falls as
    // the number rises. After 40 the numbers skip to steps of 20.
    static QColor grey10() { return QColor(0xfa, 0xf9, 0xf8); }
    static QColor grey20() { return QColor(0xf3, 0xf2, 0xf1); }
    static QColor grey30() { return QColor(0xed, 0xeb, 0xe9); }
    static QColor grey40() { return QColor(0xe1, 0xdf, 0xdd); }
    static QColor grey60() { return QColor(0xc8, 0xc6, 0xc4); }
    static QColor grey80() { return QColor(0xb3, 0xb0, 0xad); }
    static QColor grey100() { return QColor(0x97, 0x95, 0x93); }
    static QColor grey120() { return QColor(0x79, 0x77, 0x75); }
    static QColor grey140() { return QColor(0x48, 0x46, 0x44); }
    static QColor grey160() { return QColor(0x32, 0x31, 0x30); }
    static QColor grey180() { return QColor(0x25, 0x24, 0x23); }
    static QColor grey200() { return QColor(0x1b, 0x1a, 0x19); }
    static QColor grey220() { return QColor(0x11, 0x10, 0x0f); }

private:
    // Owned as children of this object and assigned only in the constructor.
    FluAccentColor *m_yellow;
    FluAccentColor *m_orange;
    FluAccentColor *m_red;
    FluAccentColor *m_magenta;
    FluAccentColor *m_purple;
    FluAccentColor *m_blue;
    FluAccentColor *m_teal;
    FluAccentColor *m_green;
};
