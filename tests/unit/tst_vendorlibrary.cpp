/*
 * Points the loader at an empty temporary folder and checks the failure path of four wrappers: two
 * network and two playback. Each playback wrapper reports its failure through the matching network
 * wrapper's lastError. The folder is a member so it lives for the whole run.
 */
#include "vendor/DHNetSdk.h"
#include "vendor/DHPlaySdk.h"
#include "vendor/HCNetSdk.h"
#include "vendor/PlayCtrlSdk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace Talvenix;

// Without the vendor libraries beside the program every call takes the vendor's failure
// path with an error code the error tables know; nothing crashes.
class TestVendorLibrary : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_empty;

private slots:
    void initTestCase()
    {
        QVERIFY(m_empty.isValid());
        // Set before the first instance() call here, so every load attempt looks in the empty
        // folder.
        VendorLibrary::setDirectory(m_empty.path());
        QVERIFY(!HCNetSdk::instance().isLoaded());
        QVERIFY(!PlayCtrlSdk::instance().isLoaded());
        QVERIFY(!DHNetSdk::instance().isLoaded());
        QVERIFY(!DHPlaySdk::instance().isLoaded());
    }

    void hikvisionFailsWithNotInitialised()
    {
        HCNetSdk &sdk = HCNetSdk::instance();
        QVERIFY(!sdk.init());
        NET_DVR_USER_LOGIN_INFO info;
        NET_DVR_DEVICEINFO_V40 device;
        // Zeroing leaves no field holding indeterminate bytes when the structs are passed in.
        std::memset(&info, 0, sizeof info);
        std::memset(&device, 0, sizeof device);
        QCOMPARE(sdk.loginV40(&info, &device), -1);
        QCOMPARE(sdk.lastError(), DWORD(NET_DVR_NOINIT));
        NET_DVR_PREVIEWINFO preview {};
        QCOMPARE(sdk.realPlayV40(0, &preview, nullptr, nullptr), -1);
        QCOMPARE(sdk.playBackByTimeV40(0, nullptr), -1);
    }

    void playCtrlFailureReadsAsDecoderLibraryMissing()
    {
        LONG port = -1;
        // Failure leaves the port untouched at -1, and code 64 appears in the network wrapper's
        // last error.
        QVERIFY(!PlayCtrlSdk::instance().getPort(&port));
        QCOMPARE(port, -1);
        QCOMPARE(HCNetSdk::instance().lastError(), DWORD(64));
    }

    void dahuaLoginReportsNotInitialised()
    {
        DHNetSdk &sdk = DHNetSdk::instance();
        NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY in;
        NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY out;
        std::memset(&in, 0, sizeof in);
        std::memset(&out, 0, sizeof out);
        QCOMPARE(sdk.login(&in, &out), LLONG(0));
        QCOMPARE(out.nError, LONG(DH_LOGIN_NOT_INITIALISED));
        // The mask drops the top bit, so only the low 31 bits must equal the not-initialised code.
        QCOMPARE(sdk.lastError() & 0x7FFFFFFF, DWORD(DH_NET_NO_INIT));
        QCOMPARE(sdk.realPlay(1, 0, nullptr, 0), LLONG(0));
        QVERIFY(!sdk.playBackOsdTime(1, nullptr, nullptr, nullptr));
    }

    void dahuaPlayFailureReadsAsDecoderLibraryError()
    {
        int32_t port = -1;
        QVERIFY(!DHPlaySdk::instance().getFreePort(&port));
        // Same masking: code 11 is read from the network wrapper, not from the playback one.
        QCOMPARE(DHNetSdk::instance().lastError() & 0x7FFFFFFF, DWORD(11));
    }
};

QTEST_GUILESS_MAIN(TestVendorLibrary)
#include "tst_vendorlibrary.moc"
