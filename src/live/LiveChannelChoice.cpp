#include "live/LiveChannelChoice.h"

#include "device/EntityDevice.h"

namespace Talvenix {

LiveChannelChoice::Choice LiveChannelChoice::of(int devicetype, const QString &mainAddress, const QString &subAddress,
                                                bool mainStream)
{
    if (devicetype == DeviceTypeHK)
        return {Kind::Hikvision, QString()};
    if (devicetype == DeviceTypeDH)
        return {Kind::Dahua, QString()};
    const QString asked = (mainStream ? mainAddress : subAddress).trimmed();
    const QString other = (mainStream ? subAddress : mainAddress).trimmed();
    if (isRtsp(asked))
        return {Kind::Rtsp, asked};
    if (asked.isEmpty() && isRtsp(other))
        return {Kind::Rtsp, other};
    return {Kind::Unsupported, QString()};
}

bool LiveChannelChoice::recordOffersReplay(const QVariant &devicetype, const QString &mainAddress,
                                           const QString &subAddress) const
{
    // toInt gives 0 for an empty value or non-numeric text; such a record is then judged by its
    // addresses.
    const int type = devicetype.toInt();
    // Both streams are checked, since a pane may ask for either one.
    return offersReplay(of(type, mainAddress, subAddress, true).kind)
        && offersReplay(of(type, mainAddress, subAddress, false).kind);
}

bool LiveChannelChoice::isRtsp(const QString &address)
{
    return address.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("rtsps://"), Qt::CaseInsensitive);
}

} // namespace Talvenix
