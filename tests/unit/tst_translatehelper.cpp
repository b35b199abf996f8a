/*
 * Checks how the translation helper's language starts, changes and survives init when no
 * translation file exists. Also checks that the version property signals only on real changes. The
 * settings helper is set up first so the translation helper's construction reads a fresh default
 * profile.
 */
#include "helper/AppInfo.h"
#include "helper/SettingsHelper.h"
#include "helper/TranslateHelper.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// TranslateHelper reads the stored language once, at construction; these run in order
// against the one process-wide instance.
class TestTranslateHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("ORVA");
        QCoreApplication::setApplicationName("NorvaleTranslateTest");
        QByteArray program = "Norvale";
        char *argv[] = {program.data(), nullptr};
        SettingsHelper::getInstance()->init(argv);
        // The file is deleted before the translation helper is first created, so it reads the
        // default language.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Norvale.ini");
    }

    void startsWithTheStoredLanguage()
    {
        QCOMPARE(TranslateHelper::getInstance()->current(), QString("zh_CN"));
        QCOMPARE(TranslateHelper::getInstance()->languages(), QStringList{"zh_CN"});
    }

    void currentSignalsOnlyRealChanges()
    {
        TranslateHelper *helper = TranslateHelper::getInstance();
        QSignalSpy spy(helper, &TranslateHelper::currentChanged);
        helper->setCurrent("en_US");
        // Setting the same value again must not emit a second time.
        helper->setCurrent("en_US");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(helper->current(), QString("en_US"));
        // Storing the choice is the root document's job, not the helper's.
        QCOMPARE(SettingsHelper::getInstance()->getLanguage(), QString("zh_CN"));
    }

    void missingTranslationFileIsHarmless()
    {
        // No i18n folder sits beside the test program.
        QQmlEngine engine;
        TranslateHelper::getInstance()->init(&engine);
        // With no file to load, the language chosen in the earlier test stays.
        QCOMPARE(TranslateHelper::getInstance()->current(), QString("en_US"));
    }

    void appInfoCarriesTheVersion()
    {
        AppInfo *info = AppInfo::getInstance();
        QCOMPARE(info->version(), QString("1.0.0.2026"));
        QSignalSpy spy(info, &AppInfo::versionChanged);
        info->setVersion("1.0.0.2026");
        info->setVersion("2.0.0");
        QCOMPARE(spy.count(), 1);
        // Restores the starting version for anything that reads it later.
        info->setVersion("1.0.0.2026");
    }
};

QTEST_MAIN(TestTranslateHelper)
#include "tst_translatehelper.moc"
