/*
 * Picks the record search for a device's vendor and builds the failed results that searches
 * return: `answered` stays false, the spans stay empty, and only the error is set.
 */
#include "playback/RecordFinder.h"

#include "device/EntityDevice.h"
#include "playback/RecordFinder_DH.h"
#include "playback/RecordFinder_HK.h"

#include <QCoreApplication>

namespace Talvenix {

std::unique_ptr<RecordFinder> RecordFinder::forDeviceType(int deviceType)
{
    switch (deviceType) {
    case DeviceTypeHK: return std::make_unique<RecordFinder_HK>();
    case DeviceTypeDH: return std::make_unique<RecordFinder_DH>();
    // Unknown types get an empty pointer, not a fallback search.
    default: return nullptr;
    }
}

RecordFinder::Result RecordFinder::failure(const QString &error)
{
    Result result;
    result.error = error;
    return result;
}

RecordFinder::Result RecordFinder::timedOut()
{
    return failure(QCoreApplication::translate("RecordFinder", "录像查询超时"));
}

} // namespace Talvenix
