/*
 * Checks the settings singleton against real INI files in Qt's test-mode data folder. Each test
 * deletes the files and calls init with a program path, and init picks the file from the program's
 * own name. Results are checked through the getters and also by reading the file directly. Calling
 * init again stands for a restart: the helper must then show what actually reached the disk. All
 * tests share one process-wide instance, so each relies on the per-test reset that runs before it.
 */
#include "helper/SettingsHelper.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsHelper : public QObject
{
    Q_OBJECT

private:
    // Mirrors where the helper is expected to keep its file: the writable app-local data folder,
    // the program name and ".ini". For example, "Renamed" gives <folder>/Renamed.ini.
    QString iniPath(const QString &program) const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/" + program + ".ini";
    }
    // argv needs non-const char pointers, hence the local copy whose data() is passed. The
    // trailing nullptr follows the usual argv layout.
    void openAs(const QByteArray &programPath)
    {
        QByteArray path = programPath;
        char *argv[] = {path.data(), nullptr};
        SettingsHelper::getInstance()->init(argv);
    }
    QString storedPassword(const QString &program) const
    {
        // Reads the raw text under loginPassword without the helper's decoding, so tests can
        // compare what is actually stored.
        return QSettings(iniPath(program), QSettings::IniFormat).value("loginPassword").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves the standard locations into a separate test folder, so the user's real
        // settings are not touched. The organization and application names shape that folder's
        // path.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("ORVA");
        QCoreApplication::setApplicationName("NorvaleSettingsTest");
    }

    void init()
    {
        // Both names any test may write are removed so each test starts from defaults. Removing an
        // absent file just returns false.
        QFile::remove(iniPath("Norvale"));
        QFile::remove(iniPath("Renamed"));
        // Re-inits after the files are gone, so values held from the previous test do not carry
        // over.
        openAs("/opt/norvale/Norvale.exe");
    }

    void freshProfileGivesDefaults()
    {
        SettingsHelper *s = SettingsHelper::getInstance();
        QCOMPARE(s->getDarkMode(), 2);
        QCOMPARE(s->getUseSystemAppBar(), false);
        QCOMPARE(s->getLanguage(), QString("zh_CN"));
        QCOMPARE(s->getLoginAccount(), QString());
        QCOMPARE(s->getRememberPassword(), false);
        QCOMPARE(s->getLoginPassword(), QString());
        // An absent key gives a null QVariant, while the second getValue argument supplies a
        // fallback, here 8.
        QVERIFY(s->getValue("videoSplitCount").isNull());
        QCOMPARE(s->getValue("videoSplitCount", 8).toInt(), 8);
    }

    // The file holds the remembered password: the user's alone, also when an earlier
    // version had left it open to others.
    void fileIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("new profile") << false;
        QTest::newRow("file of an earlier version") << true;
    }

    void fileIsTheUsersAlone()
    {
        QFETCH(bool, earlierFile);
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // An earlier file is imitated by writing darkMode 1 and opening both the file and its
        // folder to others. The later darkMode check of 1 shows the helper narrows permissions
        // without recreating the file.
        if (earlierFile) {
            QSettings(iniPath("Norvale"), QSettings::IniFormat).setValue("darkMode", 1);
            QVERIFY(QFile::setPermissions(iniPath("Norvale"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            QVERIFY(QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                          | QFileDevice::ExeOther));
        }
        openAs("/opt/norvale/Norvale.exe");
        SettingsHelper::getInstance()->saveLoginPassword("secret");
        SettingsHelper::getInstance()->saveValue("videoSplitCount", 4);

        // When the current user owns the file, Qt reports the User bits alike to the Owner bits,
        // so both appear. The folder also needs execute so it can still be entered.
        const auto file = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(iniPath("Norvale")).permissions(), file);
        QCOMPARE(QFileInfo(dataFolder).permissions(), file | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        QCOMPARE(SettingsHelper::getInstance()->getDarkMode(), earlierFile ? 1 : 2);
    }

    // The installed command is a link to the program: started through it, the program
    // keeps the settings file named after itself.
    void linkToTheProgramUsesTheProgramsFile()
    {
        QTemporaryDir dir;
        // An empty file stands for the program, and a link under another name points at it.
        QFile program(dir.filePath("Norvale"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QVERIFY(QFile::link(dir.filePath("Norvale"), dir.filePath("kelmora")));
        // encodeName gives the path in the local 8-bit encoding, as argv would carry it.
        openAs(QFile::encodeName(dir.filePath("kelmora")));
        SettingsHelper::getInstance()->saveLoginAccount("via-link");

        QCOMPARE(QSettings(iniPath("Norvale"), QSettings::IniFormat).value("loginAccount").toString(),
                 QString("via-link"));
        // Nothing may be written under the link's own name.
        QVERIFY(!QFile::exists(iniPath("kelmora")));
    }

    void valuesRoundTripThroughTheFile()
    {
        SettingsHelper *s = SettingsHelper::getInstance();
        s->saveDarkMode(1);
        s->saveUseSystemAppBar(true);
        s->saveLanguage("en_US");
        // A non-ASCII account checks that text survives the INI file's encoding.
        s->saveLoginAccount("巡检员01");
        s->saveRememberPassword(true);
        s->saveValue("videoSplitCount", 9);

        // A new settings object reads what reached the disk, not the helper's cache.
        openAs("/opt/norvale/Norvale.exe");
        QCOMPARE(s->getDarkMode(), 1);
        QCOMPARE(s->getUseSystemAppBar(), true);
        QCOMPARE(s->getLanguage(), QString("en_US"));
        QCOMPARE(s->getLoginAccount(), QString("巡检员01"));
        QCOMPARE(s->getRememberPassword(), true);
        QCOMPARE(s->getValue("videoSplitCount").toInt(), 9);
        // Reading straight from the file confirms the value is on disk, not only held by the
        // helper.
        QCOMPARE(QSettings(iniPath("Norvale"), QSettings::IniFormat).value("darkMode").toInt(), 1);
    }

    void asciiPasswordsKeepTheirStoredText_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        // Each row pins the exact stored text for an ASCII password, so the on-disk form cannot
        // drift. An empty password stores an empty string.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("three letters") << "abc" << "Lykm";
        QTest::newRow("digits") << "123456" << "f3l2Z2px";
        QTest::newRow("longer than the key") << "abcdefghijklmnopqrstuvwxyz" << "LykmNzohLiEsOig7JjE7MTMtQkxBQDkzPCk=";
    }

    void asciiPasswordsKeepTheirStoredText()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        SettingsHelper::getInstance()->saveLoginPassword(password);
        QCOMPARE(storedPassword("Norvale"), stored);
        // The getter must undo the stored form and give back the original text.
        QCOMPARE(SettingsHelper::getInstance()->getLoginPassword(), password);
    }

    void anyPasswordRoundTrips_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("Chinese") << "密码安全";
        QTest::newRow("Latin-1") << "pässwörd";
        // A character outside the BMP takes two UTF-16 units, so this row checks that surrogate
        // pairs survive.
        QTest::newRow("outside the BMP") << "key🔒2026";
        QTest::newRow("mixed, longer than the key") << "Zhang三-李四-王五-赵六-abcdefghijkl";
    }

    void anyPasswordRoundTrips()
    {
        QFETCH(QString, password);
        SettingsHelper::getInstance()->saveLoginPassword(password);
        // For these only opacity is checked: the stored text is non-empty and differs from the
        // password, yet decodes back after a fresh init.
        QVERIFY(!storedPassword("Norvale").isEmpty());
        QVERIFY(storedPassword("Norvale") != password);
        openAs("/opt/norvale/Norvale.exe");
        QCOMPARE(SettingsHelper::getInstance()->getLoginPassword(), password);
    }

    void olderFilesStillReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        // Written by earlier versions, which kept one byte per character.
        QTest::newRow("ascii") << "Lykm" << "abc";
        QTest::newRow("latin-1") << "pw==" << "é";
    }

    void olderFilesStillReadBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        {
            QSettings raw(iniPath("Norvale"), QSettings::IniFormat);
            raw.setValue("loginPassword", stored);
        }
        openAs("/opt/norvale/Norvale.exe");
        QCOMPARE(SettingsHelper::getInstance()->getLoginPassword(), password);
    }

    void renamedProgramUsesItsOwnFile()
    {
        // The renamed program must start empty and write its own file, leaving the first program's
        // account untouched.
        SettingsHelper::getInstance()->saveLoginAccount("first");
        openAs("/opt/norvale/Renamed.exe");
        QCOMPARE(SettingsHelper::getInstance()->getLoginAccount(), QString());
        SettingsHelper::getInstance()->saveLoginAccount("second");
        QVERIFY(QFile::exists(iniPath("Renamed")));
        QCOMPARE(QSettings(iniPath("Norvale"), QSettings::IniFormat).value("loginAccount").toString(),
                 QString("first"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsHelper)
#include "tst_settingshelper.moc"
