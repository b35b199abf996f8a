#include "device/WorkDevice.h"
#include "vendor/VendorLibrary.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Talvenix;

// Without the vendor libraries beside the program, logins fail at once with the
// vendor's own text: reported later on the session's thread, never from inside the
// request, and never a crash.
class TestDevicesWithoutLibraries : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_empty;

private Q_SLOTS:
    void initTestCase() { VendorLibrary::setDirectory(m_empty.path()); }

    void loginFailsLater_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("message");
        QTest::newRow("Hikvision") << int(DeviceTypeHK) << "登录失败:SDK未初始化。";
        QTest::newRow("Dahua") << int(DeviceTypeDH) << "错误:设备未初始化，无法登陆！";
    }
    void loginFailsLater()
    {
        QFETCH(int, vendor);
        QFETCH(QString, message);
        const EntityDevice entity{QStringLiteral("NVR-%1").arg(vendor), "127.0.0.1", 8000, "admin", "x", vendor};
        bool reported = false;
        auto device = WorkDevice::GetInstance()->GetDevice(entity);
        QVERIFY(device);
        QSignalSpy result(device.get(), &Device::LoginResult);
        connect(device.get(), &Device::LoginResult, this, [&reported] { reported = true; });
        QVERIFY(!reported);
        QVERIFY(result.wait(10000));
        QCOMPARE(result.first().at(0).toBool(), false);
        QCOMPARE(result.first().at(2).toString(), message);
        // Forgotten by the registry: the next request starts over.
        QVERIFY(WorkDevice::GetInstance()->GetDevice(entity) != device);
    }
};

QTEST_GUILESS_MAIN(TestDevicesWithoutLibraries)
#include "tst_devices_nolibrary.moc"
