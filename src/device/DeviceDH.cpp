#include "device/DeviceDH.h"

#include "device/LoginThread_DH.h"
#include "device/SessionEnding.h"
#include "log/LogCategories.h"
#include "thread/QueuedCall.h"
#include "vendor/DHNetSdk.h"

#include <QCoreApplication>

#include <algorithm>

namespace Talvenix {

namespace {

struct PtzRow
{
    DWORD command;
    bool diagonal; // diagonals take the speed in both parameters
};

// direction code of the UI's PTZ pad -> dhnetsdk PTZ command
constexpr PtzRow kPtzRows[] = {
    {0, false},  {1, false},  {2, false},  {3, false}, // up, down, left, right
    {32, true},  {33, true},  {34, true},  {35, true}, // up-left, up-right, down-left, down-right
    {4, false},  {5, false},  {6, false},  {7, false}, // zoom in/out, focus near/far
    {8, false},  {9, false},                           // iris open/close
};
constexpr int kPtzActionStop = 1;

void ignoreDisconnect(LLONG, char *, LONG, LDWORD) {}

} // namespace

DeviceDH::DeviceDH(const EntityDevice &entity)
    : Device(entity)
{
    const DHNetSdk &sdk = DHNetSdk::instance();
    sdk.setConnectTime(30000, 1);
    sdk.init(ignoreDisconnect, reinterpret_cast<LDWORD>(this));
}

DeviceDH::~DeviceDH()
{
    clearUsers();
    endLoginThread();
    logout();
    disconnect();
}

void DeviceDH::OpenDevice(const OpenCallback &callback, int)
{
    endLoginThread();
    // The thread reaches the session only through a weak reference posted to the GUI
    // thread, so a session that closes or dies meanwhile never hears of the result.
    auto completion = [session = weak_from_this(), callback](bool success, int64_t handle, QString message) {
        QueuedCall::post(QCoreApplication::instance(),
                         [session, callback, success, handle, message = std::move(message)] {
                             DeviceDH::finishLogin(session, callback, success, handle, message);
                         });
    };
    m_loginThread = new LoginThread_DH(entity, completion);
    m_loginThread->start(QThread::InheritPriority);
}

void DeviceDH::finishLogin(const std::weak_ptr<Device> &session, const OpenCallback &callback, bool success,
                           int64_t handle, const QString &message)
{
    if (callback)
        callback(success, connectResult());
    const auto self = session.lock();
    if (!self) {
        if (success) {
            // Nobody holds this login any more; do not leave it open on the recorder.
            qCInfo(lcDevice) << "closing a Dahua login that finished after its session was gone";
            SessionEnding::run([handle] { DHNetSdk::instance().logout(handle); });
        }
        return;
    }
    self->lUserID = handle;
    if (success) {
        self->isLogin = true;
        self->beginLease();
    }
    Q_EMIT self->LoginResult(success, handle, message);
}

// A running login blocks inside the library and cannot be interrupted: it is left to
// finish on its own (it deletes itself) and its result finds no session.
void DeviceDH::endLoginThread()
{
    // Not running may still mean "finishing": the thread object waits for its last
    // steps as it is deleted.
    if (m_loginThread && !m_loginThread->isRunning())
        delete m_loginThread;
    m_loginThread = nullptr;
}

void DeviceDH::logout()
{
    if (lUserID <= 0)
        return;
    // It waits on the recorder.
    SessionEnding::run([handle = lUserID, lease = takeLease()] {
        if (lease)
            lease->end();
        DHNetSdk::instance().logout(handle);
    });
    lUserID = -1;
    isLogin = false;
}

void DeviceDH::CloseDevice()
{
    clearUsers();
    endLoginThread();
    logout();
    disconnect();
    runReleaseCallback();
}

void DeviceDH::RenewLogin(int64_t staleHandle)
{
    const bool renewedAlready = isLogin && lUserID != staleHandle;
    if (m_loginThread || renewedAlready)
        return;
    logout();
    // No registry callback: a failed renewal keeps the session and its users, who try
    // again later.
    OpenDevice(OpenCallback(), 30);
}

std::function<void()> DeviceDH::ptzRequest(int direction, int action, int speed, int channel) const
{
    if (!isLogin || lUserID < 1)
        return {};
    const LLONG login = lUserID;
    const LONG s = std::clamp(speed, 1, 7);
    PtzRow row{0, false};
    LONG param1 = 0;
    LONG param2 = 0;
    // Automatic pan has no command of its own here: it sends command 0 without speed.
    if (direction >= 0 && direction < int(std::size(kPtzRows))) {
        row = kPtzRows[direction];
        param1 = row.diagonal ? s : 0;
        param2 = s;
    }
    const bool stop = action == kPtzActionStop;
    return underLease([login, channel, command = row.command, param1, param2, stop] {
        DHNetSdk::instance().ptzControl(login, channel, command, param1, param2, 0, stop, nullptr);
    });
}

} // namespace Talvenix
