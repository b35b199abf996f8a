#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The type ramp, and the fonts behind it: a CJK-capable family for text (also standing in
// for "宋体", which Linux does not have) and the icon font carried in the module.
class FluTextStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QFont Caption READ caption CONSTANT)
    Q_PROPERTY(QFont Body READ body CONSTANT)
    Q_PROPERTY(QFont BodyStrong READ bodyStrong CONSTANT)
    Q_PROPERTY(QFont Subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QFont Title READ title CONSTANT)
    Q_PROPERTY(QFont TitleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont Display READ display CONSTANT)

public:
    explicit FluTextStyle(QObject *parent = nullptr);

    // Loads the icon font and installs the family substitutions; safe to call repeatedly.
    static void installFonts();
    static QString family();
    static QString iconFamily();

    QFont caption() const { return font(12, QFont::Normal); }
    QFont body() const { return font(14, QFont::Normal); }
    QFont bodyStrong() const { return font(14, QFont::DemiBold); }
    QFont subtitle() const { return font(20, QFont::DemiBold); }
    QFont title() const { return font(28, QFont::DemiBold); }
    QFont titleLarge() const { return font(40, QFont::DemiBold); }
    QFont display() const { return font(68, QFont::DemiBold); }

private:
    static QFont font(int pixelSize, QFont::Weight weight);
};
