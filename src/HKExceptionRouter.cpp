/*
 * Registers the process-wide HCNetSDK exception callback at most once under a lock; the callback
 * offers each exception's type and handle to the live and playback channel tables.
 */
#include "HKExceptionRouter.h"

#include "HCNetSdk.h"
#include "LiveChannel_HK.h"
#include "PlayBackChannel_HK.h"

#include <mutex>

namespace Talvenix {

namespace {

std::mutex g_installLock;
bool g_installed = false;

void onException(DWORD type, LONG, LONG handle, void *)
{
    LiveChannel_HK::reportException(type, handle);
    PlayBackChannel_HK::reportException(type, handle);
}

} // namespace

void HKExceptionRouter::install()
{
    std::lock_guard lock(g_installLock);
    if (!g_installed)
        g_installed = HCNetSdk::instance().setExceptionCallBackV30(0, nullptr, onException, nullptr);
}

} // namespace Talvenix
