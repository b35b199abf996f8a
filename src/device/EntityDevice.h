#pragma once

#include <QMetaType>
#include <QString>

namespace Talvenix {

// A recorder as the UI knows it; sessions and channels keep their own copies.
struct EntityDevice
{
    QString nvrId; // the registry key
    QString ip;
    qint32 port = 0;
    QString username;
    QString pwd;
    qint32 devicetype = 0; // 1 Hikvision, 2 Dahua
};

// Vendor type codes as the UI passes them.
enum DeviceType : qint32 { DeviceTypeHK = 1, DeviceTypeDH = 2 };

} // namespace Talvenix

Q_DECLARE_METATYPE(Talvenix::EntityDevice)
