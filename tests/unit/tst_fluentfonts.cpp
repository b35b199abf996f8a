#include "FluentIcons.h"
#include "FluTextStyle.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QtTest>

// Chinese text and icons must render on a plain Debian desktop: the families the documents
// ask for land on the CJK font, and every icon name has a glyph in the shipped icon font.
class TestFluentFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FluTextStyle::installFonts(); }

    void familiesResolveToTheCjkFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("SimSun by its Chinese name") << QStringLiteral("宋体");
        QTest::newRow("SimSun") << QStringLiteral("SimSun");
        QTest::newRow("application default") << QGuiApplication::font().family();
    }

    void familiesResolveToTheCjkFont()
    {
        QFETCH(QString, family);
        QCOMPARE(QFontInfo(QFont(family)).family(), FluTextStyle::family());
        QVERIFY(QFontMetrics(QFont(family)).inFont(QChar(0x542f))); // 启
    }

    void everyIconNameHasAGlyph()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/FluentUI/fonts/MaterialIcons-Regular.ttf")));
        QFont iconFont(FluTextStyle::iconFamily());
        QCOMPARE(QFontInfo(iconFont).family(), FluTextStyle::iconFamily());
        const QFontMetrics metrics(iconFont);
        const QMetaEnum icons = QMetaEnum::fromType<FluentIcons::Icon>();
        QVERIFY(icons.keyCount() > 12);
        for (int i = 0; i < icons.keyCount(); ++i) {
            if (icons.value(i) == FluentIcons::None)
                continue;
            QVERIFY2(metrics.inFont(QChar(icons.value(i))), icons.key(i));
        }
    }
};

QTEST_MAIN(TestFluentFonts)
#include "tst_fluentfonts.moc"
