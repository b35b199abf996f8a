#pragma once

#include <QMetaType>
#include <QString>

namespace Talvenix {

// One camera channel of a recorder: the id is the channel's user key at the session.
struct EntityCamera
{
    QString cameraId;
    QString nvrId;
    qint32 channel = 0;
};

} // namespace Talvenix

Q_DECLARE_METATYPE(Talvenix::EntityCamera)
