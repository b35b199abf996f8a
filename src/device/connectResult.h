#pragma once

#include <QMetaType>
#include <QString>

namespace Talvenix {

// What a login reports beside its success flag.
struct connectResult
{
    QString serialNumber;
    qint16 startChannel = 0;
    qint16 channelCount = 0;
    qint32 userId = -1;
    qint16 analogChannelCount = 0;
    qint16 ipChannelCount = 0;
    qint16 analogStartChannel = 0;
    qint16 digitalStartChannel = 0;
};

} // namespace Talvenix

Q_DECLARE_METATYPE(Talvenix::connectResult)
