/*
 * Chooses the vendor's download by time for a recorder's device type and builds the failed result
 * that each vendor's download returns.
 */
#include "playback/RecordingFetch.h"

#include "device/EntityDevice.h"
#include "playback/RecordingFetch_DH.h"
#include "playback/RecordingFetch_HK.h"

namespace Talvenix {

std::unique_ptr<RecordingFetch> RecordingFetch::forDeviceType(int deviceType)
{
    switch (deviceType) {
    case DeviceTypeHK: return std::make_unique<RecordingFetch_HK>();
    case DeviceTypeDH: return std::make_unique<RecordingFetch_DH>();
    default: return nullptr;
    }
}

RecordingFetch::Result RecordingFetch::failure(const QString &error)
{
    // A failure always carries done false with the reason text.
    return Result{false, error};
}

} // namespace Talvenix
