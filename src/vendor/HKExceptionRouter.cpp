/*
 * Keeps the handler list behind one mutex and registers onException with HCNetSDK when install
 * first succeeds. onException copies the list and calls each handler in install order with the
 * exception type and handle. text and liveOnlyText map exception types to status strings.
 */
#include "vendor/HKExceptionRouter.h"

#include "vendor/HCNetSdk.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Talvenix {

namespace {

std::mutex g_installLock;
bool g_installed = false;
// Guarded by g_installLock, as is g_installed; the list holds no duplicates.
std::vector<HKExceptionRouter::Handler> g_handlers;

// Returns a copy, so onException calls handlers without holding the lock, and an install made
// during a callback neither deadlocks nor disturbs the loop.
std::vector<HKExceptionRouter::Handler> handlers()
{
    std::lock_guard lock(g_installLock);
    return g_handlers;
}

void onException(DWORD type, LONG, LONG handle, void *)
{
    // The user id and user pointer from the SDK are ignored, and each handler's bool result is
    // discarded, so every handler sees every exception.
    for (const HKExceptionRouter::Handler handler : handlers())
        handler(type, handle);
}

} // namespace

void HKExceptionRouter::install(Handler handler)
{
    std::lock_guard lock(g_installLock);
    if (std::find(g_handlers.begin(), g_handlers.end(), handler) == g_handlers.end())
        g_handlers.push_back(handler);
    if (!g_installed)
        g_installed = HCNetSdk::instance().setExceptionCallBackV30(0, nullptr, onException, nullptr);
}

QString HKExceptionRouter::text(quint32 type, Stream stream)
{
    switch (type) {
    case 0x8000: return tr("用户交互时异常!");
    case 0x8002: return tr("报警异常!");
    case 0x8003: return tr("网络预览异常!");
    case 0x8004: return tr("透明通道异常!");
    case 0x8005: return tr("预览时重连!");
    // 0x8007 is the only type in this switch whose text depends on the stream.
    case 0x8007: return stream == Stream::Live ? tr("透明通道重连!") : tr("串口重连异常!");
    }
    // Other types go to liveOnlyText on a live stream and give an empty string on playback; for
    // example, 0x8015 has text on a live stream but none on playback.
    return stream == Stream::Live ? liveOnlyText(type) : QString();
}

bool HKExceptionRouter::isRecovery(quint32 type)
{
    // Both types have text only in liveOnlyText, so text() is empty for them on a playback stream.
    return type == 0x8008 || type == 0x8015;
}

QString HKExceptionRouter::liveOnlyText(quint32 type)
{
    switch (type) {
    case 0x8008: return tr("透明通道重连成功!");
    case 0x8010: return tr("回放异常!");
    case 0x8012: return tr("被动解码异常");
    case 0x8015: return tr("预览时重连成功!");
    case 0x8018: return tr("网络流量检测异常!");
    case 0x8019: return tr("图片预览重连!");
    case 0x8021: return tr("图片预览异常!");
    case 0x8026: return tr("被动转码异常!");
    case 0x8040: return tr("用户重登陆!");
    case 0x8044: return tr("重登陆失败，停止重登陆!");
    }
    return QString();
}

} // namespace Talvenix
