// libhcnetsdk.so: logins, live streams, playback, record search and PTZ towards Hikvision
// recorders.
#include "hcnetsdk.h"

#include "Download.h"
#include "Playback.h"
#include "RecorderRequests.h"
#include "TimeRecords.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <thread>
#include <vector>

using namespace NorvaleSdk;

namespace {

// The stall timeout is handed only to live streams; playback sessions start with 0.
constexpr int StallTimeoutMs = 5000;
// Live view, file download and record search refuse channels outside 0..MaxChannel.
constexpr int MaxChannel = 1024;

// One recorder login. Its address is fixed when the login is made. Its token sits behind a lock
// because an asynchronous login thread sets it while other calls may be reading it.
struct Login
{
    RecorderAddress address;

    std::string token() const
    {
        std::lock_guard<std::mutex> guard(lock);
        return m_token;
    }
    void setToken(const std::string &token)
    {
        std::lock_guard<std::mutex> guard(lock);
        m_token = token;
    }

private:
    mutable std::mutex lock;
    std::string m_token; // empty while an asynchronous login is pending
};

// One handle in streams. A live view or a playback has a session, and a download has only its
// download. started, callback and user are changed only under lock.
struct Stream
{
    long long login = -1;
    std::shared_ptr<StreamSession> session;
    std::unique_ptr<Playback> playback; // null for a live stream
    std::shared_ptr<Download> download; // a download's own, with no session here
    std::mutex lock;
    // Playback data reaches the callback only after NET_DVR_PLAYSTART has set this.
    bool started = false;
    PLAYDATACALLBACK callback = nullptr;
    void *user = nullptr;
};

// One record search: filled by its search thread, read out one recording per call.
struct Find
{
    long long login = -1;
    int channel = 0;
    Cancellation cancellation;
    std::mutex lock;
    // Set once the search thread stores its reply, or once the search is called off; until then
    // NET_DVR_FindNextFile_V40 answers NET_DVR_ISFINDING.
    bool answered = false;
    bool calledOff = false; // by a logout or the last clean-up: no answer counts any more
    DWORD error = 0; // the reason the search failed, 0 when it did not
    std::vector<RecordingSpan> recordings;
    // Index of the recording that the next NET_DVR_FindNextFile_V40 hands out.
    std::size_t next = 0;
};

struct Library
{
    // Counts Init calls not yet matched by a Cleanup; the library counts as initialised while this
    // is above 0.
    std::atomic<int> initCount { 0 };
    ThreadCounter threads;
    ErrorSlot error;
    HandleTable<Login> logins { 0 };
    // Downloads take their handles from this table too.
    HandleTable<Stream> streams { 0 }; // live and playback handles share one numbering
    HandleTable<Find> finds { 0 };
    // Copied into each login's address when the login is made, so a later change leaves existing
    // logins as they are.
    std::atomic<int> connectTimeoutMs { 5000 };
    // Both reconnect settings are read when a live stream starts.
    std::atomic<int> reconnectIntervalMs { 30000 };
    std::atomic<bool> reconnect { true };
    // Guards the callback and its user pointer so that the two are always read as a pair.
    std::mutex exceptionLock;
    EXCEPTIONCALLBACK exceptionCallback = nullptr;
    void *exceptionUser = nullptr;
};

Library &library()
{
    return leakedSingleton<Library>();
}

// Records the code and returns FALSE; failHandle does the same for calls that return a handle,
// with -1.
BOOL fail(DWORD code)
{
    library().error.set(code);
    return 0;
}

LONG failHandle(DWORD code)
{
    library().error.set(code);
    return -1;
}

bool initialised()
{
    if (library().initCount > 0)
        return true;
    library().error.set(NET_DVR_NOINIT);
    return false;
}

// Maps the word a recorder answers with to an error code, and any word not listed to
// NET_DVR_NETWORK_ERRORDATA. Example: "no-user" and "bad-password" both give
// NET_DVR_PASSWORD_ERROR.
DWORD errorFor(const std::string &result)
{
    static const std::map<std::string, DWORD> codes {
        { "unreachable", NET_DVR_NETWORK_FAIL_CONNECT }, { "timeout", NET_DVR_NETWORK_RECV_TIMEOUT },
        { "bad-password", NET_DVR_PASSWORD_ERROR },      { "no-user", NET_DVR_PASSWORD_ERROR },
        { "locked", NET_DVR_USER_LOCKED },               { "too-many", NET_DVR_USER_EXHAUSTED },
        { "no-channel", NET_DVR_CHANNEL_ERROR },         { "refused", NET_DVR_DVR_BUSY },
        { "no-recordings", NET_DVR_NO_RECORDINGS },      { "bad-token", NET_DVR_USERNOTEXIST },
        { "bad-range", NET_DVR_PARAMETER_ERROR },        { "too-long", NET_DVR_PARAMETER_ERROR },
    };
    const auto it = codes.find(result);
    return it == codes.end() ? static_cast<DWORD>(NET_DVR_NETWORK_ERRORDATA) : it->second;
}

// A fixed-size field may have no terminator, so strnlen stops at size. Example: a 16-byte field
// with no zero byte gives 16 characters.
std::string text(const char *field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The callback and user are copied under the lock, and the callback runs after the lock is
// released, so a callback that sets a new exception callback does not block on exceptionLock.
void raiseException(DWORD type, long long login, long long handle)
{
    EXCEPTIONCALLBACK callback;
    void *user;
    {
        std::lock_guard<std::mutex> lock(library().exceptionLock);
        callback = library().exceptionCallback;
        user = library().exceptionUser;
    }
    if (callback)
        callback(type, static_cast<LONG>(login), static_cast<LONG>(handle), user);
}

void fillDeviceInfo(const LoginReply &reply, NET_DVR_DEVICEINFO_V30 &info)
{
    // Zeroing first means strncpy, limited to size - 1, always leaves a terminating zero after the
    // serial.
    std::memset(&info, 0, sizeof info);
    std::strncpy(reinterpret_cast<char *>(info.sSerialNumber), reply.serial.c_str(), sizeof info.sSerialNumber - 1);
    // The channel counts are narrowed to a BYTE, so a count above 255 wraps, for example 300
    // becomes 44.
    info.byChanNum = static_cast<BYTE>(reply.channels);
    info.byStartChan = static_cast<BYTE>(reply.startChannel);
    info.byDVRType = 1;
}

// Runs the exchange and completes the pending entry; the result code, 0 on success.
DWORD completeLogin(long long handle, const std::string &user, const std::string &password,
                    NET_DVR_DEVICEINFO_V30 &info)
{
    const auto entry = library().logins.get(handle);
    // The handle can already be gone when NET_DVR_Logout or the last clean-up ran during an
    // asynchronous login.
    if (!entry)
        return NET_DVR_USERNOTEXIST;
    const LoginReply reply = login(entry->address, user, password);
    // A failed login removes its handle. An "ok" with an empty token also counts as failure,
    // because an empty token marks a login as pending.
    if (reply.result != "ok" || reply.token.empty()) {
        library().logins.take(handle);
        return errorFor(reply.result);
    }
    // Once the token is set, every call that checks the token accepts this handle.
    entry->setToken(reply.token);
    fillDeviceInfo(reply, info);
    return 0;
}

// Under the stream lock, attaches a sink only when playback is started and a callback is set, and
// otherwise detaches it. So PLAYSTART and NET_DVR_SetPlayDataCallBack_V40 end in the same state
// whichever of the two comes first.
void attachPlaybackSink(long long handle, Stream &stream)
{
    std::lock_guard<std::mutex> lock(stream.lock);
    if (!stream.started || !stream.callback) {
        stream.session->setDataSink(nullptr);
        return;
    }
    const auto callback = stream.callback;
    void *user = stream.user;
    stream.session->setDataSink([handle, callback, user](const uint8_t *data, std::size_t size, bool isHeader) {
        callback(static_cast<LONG>(handle), isHeader ? NET_DVR_SYSHEAD : NET_DVR_STREAMDATA,
                 const_cast<BYTE *>(data), static_cast<DWORD>(size), user);
    });
}

// Null for live and download handles, which have no playback.
std::shared_ptr<Stream> playbackStream(LONG handle)
{
    auto stream = library().streams.get(handle);
    return stream && stream->playback ? stream : nullptr;
}

// Null for live and playback handles.
std::shared_ptr<Download> downloadOf(LONG handle)
{
    auto stream = library().streams.get(handle);
    return stream ? stream->download : nullptr;
}

// A download stops its own transfer; any other stream stops its session. A null stream does
// nothing.
void stopStream(const std::shared_ptr<Stream> &stream)
{
    if (stream && stream->download)
        stream->download->stop();
    else if (stream)
        stream->session->stop();
}

// Start and stop only switch local delivery to the callback, and the position is worked out
// locally. Every other code builds a control that is sent over the session. Failures set the
// library error.
BOOL playbackControl(LONG handle, DWORD code, const void *in, DWORD inLen, DWORD *out)
{
    const auto stream = playbackStream(handle);
    if (!stream)
        return fail(NET_DVR_PARAMETER_ERROR);
    Playback &playback = *stream->playback;
    NorvaleWire::Fields control;
    switch (code) {
    case NET_DVR_PLAYSTART:
    case NET_DVR_PLAYSTOP: {
        {
            std::lock_guard<std::mutex> lock(stream->lock);
            stream->started = code == NET_DVR_PLAYSTART;
        }
        attachPlaybackSink(handle, *stream);
        return 1;
    }
    case NET_DVR_PLAYGETPOS:
        if (!out)
            return fail(NET_DVR_PARAMETER_ERROR);
        *out = static_cast<DWORD>(playback.percent(*stream->session));
        return 1;
    case NET_DVR_PLAYPAUSE:
    case NET_DVR_PLAYRESTART:
        control = Playback::pause(code == NET_DVR_PLAYPAUSE);
        break;
    case NET_DVR_PLAYFAST:
        control = playback.faster();
        break;
    case NET_DVR_PLAYSLOW:
        control = playback.slower();
        break;
    case NET_DVR_PLAYNORMAL:
        control = playback.normal();
        break;
    case NET_DVR_PLAYSTARTAUDIO:
    case NET_DVR_PLAYSTOPAUDIO:
        control = Playback::sound(code == NET_DVR_PLAYSTARTAUDIO);
        break;
    case NET_DVR_PLAYSETTIME: {
        // in must hold a whole NET_DVR_TIME_EX; memcpy copies it whatever the alignment of in.
        if (!in || inLen < sizeof(NET_DVR_TIME_EX))
            return fail(NET_DVR_PARAMETER_ERROR);
        NET_DVR_TIME_EX time;
        std::memcpy(&time, in, sizeof time);
        const long long seconds = NorvaleWire::secondsFromCivil(time.wYear, time.byMonth, time.byDay, time.byHour,
                                                                time.byMinute, time.bySecond);
        // A time that seekTo refuses fails the call with NET_DVR_PARAMETER_ERROR.
        if (!playback.seekTo(seconds, control))
            return fail(NET_DVR_PARAMETER_ERROR);
        break;
    }
    default:
        return fail(NET_DVR_PARAMETER_ERROR);
    }
    // A control the session cannot send is reported as NET_DVR_NETWORK_FAIL_CONNECT.
    return stream->session->sendControl(control) ? 1 : fail(NET_DVR_NETWORK_FAIL_CONNECT);
}

// A search on its way is called off; its thread ends as soon as its connection is cut.
void closeFinds(const std::vector<std::shared_ptr<Find>> &finds)
{
    for (const auto &find : finds)
        find->cancellation.cancel();
}

// A logout or the last clean-up calls off the searches of what it ends, but their handles
// stay with whoever opened them until FindClose: freed here, a number could be handed out
// again and the late FindClose of the first owner would end a stranger's search.
template <class Predicate>
void callOffFinds(Predicate ends, DWORD reason)
{
    // The handles are gathered first and each is looked up again, because a NET_DVR_FindClose_V30
    // in between can take one out; a handle that has gone is skipped.
    std::vector<long long> handles;
    library().finds.forEach([&handles, &ends](long long handle, const Find &find) {
        if (ends(find))
            handles.push_back(handle);
    });
    for (const long long handle : handles) {
        const auto find = library().finds.get(handle);
        if (!find)
            continue;
        {
            std::lock_guard<std::mutex> lock(find->lock);
            // Marking the search as answered with an error makes NET_DVR_FindNextFile_V40 report
            // the reason instead of waiting.
            find->calledOff = true;
            find->answered = true;
            find->error = reason;
        }
        // Cutting the connection comes after the lock is released, so the search thread can take
        // the lock to store its reply.
        find->cancellation.cancel();
    }
}

void runSearch(const std::shared_ptr<Find> &find, const RecorderAddress &address, const std::string &token,
               long long begin, long long end)
{
    const FindReply reply = findRecordings(address, token, find->channel, begin, end, &find->cancellation);
    std::lock_guard<std::mutex> lock(find->lock);
    // A search that was called off keeps the reason it was given, and the late reply is dropped.
    if (find->calledOff)
        return;
    find->answered = true;
    find->error = reply.result == "ok" ? 0 : errorFor(reply.result);
    find->recordings = reply.recordings;
}

void fillFound(const Find &find, const RecordingSpan &recording, NET_DVR_FINDDATA_V40 &found)
{
    std::memset(&found, 0, sizeof found);
    // The name is cut to fit and stays terminated by the zero left from memset.
    std::strncpy(found.sFileName, recordingName(find.channel, recording).c_str(), sizeof found.sFileName - 1);
    found.struStartTime = timeOf<NET_DVR_TIME>(recording.begin);
    found.struStopTime = timeOf<NET_DVR_TIME>(recording.end);
    found.byFileType = 0; // an ordinary recording: the emulated recorders keep no other kind
}

} // namespace

extern "C" {

// Every Init needs its own Cleanup before the library closes everything.
BOOL NET_DVR_Init(void)
{
    ++library().initCount;
    return 1;
}

BOOL NET_DVR_Cleanup(void)
{
    // Decrements only while the count is above 0; compare_exchange_weak reloads count when it
    // fails. Example: two Cleanups against a count of 1 end with one going from 1 to 0 and the
    // other seeing 0 and failing with NET_DVR_NOINIT.
    int count = library().initCount.load();
    do {
        if (count <= 0)
            return fail(NET_DVR_NOINIT);
    } while (!library().initCount.compare_exchange_weak(count, count - 1));
    // count still holds the value from before the decrement, so only the clean-up that took it
    // from 1 to 0 goes on.
    if (count > 1)
        return 1;
    // The last clean-up closes whatever is still open.
    for (const auto &stream : library().streams.takeIf([](const Stream &) { return true; }))
        stopStream(stream);
    callOffFinds([](const Find &) { return true; }, NET_DVR_NOINIT);
    // A login still pending has no token, so no logout is sent for it.
    for (const auto &entry : library().logins.takeIf([](const Login &) { return true; }))
        if (!entry->token().empty())
            logout(entry->address, entry->token());
    return 1;
}

BOOL NET_DVR_SetConnectTime(DWORD dwWaitTime, DWORD)
{
    // A wait of 0 is refused, and a larger one is capped at 600000 ms, so 900000 becomes 600000.
    // The second argument is ignored.
    if (dwWaitTime == 0)
        return fail(NET_DVR_PARAMETER_ERROR);
    library().connectTimeoutMs = static_cast<int>(std::min<DWORD>(dwWaitTime, 600000));
    return 1;
}

BOOL NET_DVR_SetReconnect(DWORD dwInterval, BOOL bEnableRecon)
{
    // The interval is clamped to 100..600000 ms, so 50 becomes 100. The interval is stored even
    // when reconnecting is turned off.
    library().reconnectIntervalMs = static_cast<int>(std::min<DWORD>(std::max<DWORD>(dwInterval, 100), 600000));
    library().reconnect = bEnableRecon != 0;
    return 1;
}

DWORD NET_DVR_GetLastError(void)
{
    // Decoder failures are read here too: the more recent error of the two libraries wins.
    uint32_t code = library().error.code();
    // RTLD_NOLOAD only finds the decoder library if it is already loaded and never loads it;
    // dlclose gives back the reference this dlopen took.
    void *decoder = dlopen("libPlayCtrl.so", RTLD_NOW | RTLD_NOLOAD);
    if (!decoder)
        return code;
    using StubLastError = DWORD (*)(uint64_t *);
    if (auto decoderError = reinterpret_cast<StubLastError>(dlsym(decoder, "PlayM4_StubLastError"))) {
        uint64_t stamp = 0;
        const DWORD decoderCode = decoderError(&stamp);
        // The decoder's code wins only with a strictly later stamp, so on a tie this library's
        // code is kept.
        if (stamp > library().error.stamp())
            code = decoderCode;
    }
    dlclose(decoder);
    return code;
}

LONG NET_DVR_Login_V40(NET_DVR_USER_LOGIN_INFO *pLoginInfo, NET_DVR_DEVICEINFO_V40 *lpDeviceInfo)
{
    if (!initialised())
        return -1;
    // An asynchronous login needs a result callback, and a synchronous one needs somewhere to
    // write the device info.
    if (!pLoginInfo || (pLoginInfo->bUseAsynLogin && !pLoginInfo->cbLoginResult)
        || (!pLoginInfo->bUseAsynLogin && !lpDeviceInfo))
        return failHandle(NET_DVR_PARAMETER_ERROR);
    auto entry = std::make_shared<Login>();
    entry->address.host = text(pLoginInfo->sDeviceAddress, sizeof pLoginInfo->sDeviceAddress);
    entry->address.port = pLoginInfo->wPort;
    entry->address.timeoutMs = library().connectTimeoutMs;
    const std::string user = text(pLoginInfo->sUserName, sizeof pLoginInfo->sUserName);
    const std::string password = text(pLoginInfo->sPassword, sizeof pLoginInfo->sPassword);
    // The handle exists before the exchange. While the token is empty, every call that needs a
    // login answers NET_DVR_USERNOTEXIST.
    const long long handle = library().logins.add(entry);

    if (!pLoginInfo->bUseAsynLogin) {
        const DWORD code = completeLogin(handle, user, password, lpDeviceInfo->struDeviceV30);
        // On failure completeLogin has already taken the handle back out.
        return code == 0 ? static_cast<LONG>(handle) : failHandle(code);
    }
    const auto callback = pLoginInfo->cbLoginResult;
    void *callbackUser = pLoginInfo->pUser;
    // The thread gets its own copies of the credentials. On failure it sets the library error and
    // calls back with -1 and no device info.
    library().threads.start([handle, user, password, callback, callbackUser] {
        NET_DVR_DEVICEINFO_V30 info {};
        const DWORD code = completeLogin(handle, user, password, info);
        if (code != 0)
            library().error.set(code);
        callback(code == 0 ? static_cast<LONG>(handle) : -1, code == 0 ? 1 : 0, code == 0 ? &info : nullptr,
                 callbackUser);
    }).detach();
    // Returned at once, before the login is known to succeed; a failed login later takes this
    // handle back out.
    return static_cast<LONG>(handle);
}

BOOL NET_DVR_Logout(LONG lUserID)
{
    if (!initialised())
        return 0;
    // The login leaves the table first. Then its streams are stopped, its searches are called off
    // with NET_DVR_USERNOTEXIST, and a logout is sent only for a login that finished.
    const auto entry = library().logins.take(lUserID);
    if (!entry)
        return fail(NET_DVR_USERNOTEXIST);
    for (const auto &stream : library().streams.takeIf([lUserID](const Stream &s) { return s.login == lUserID; }))
        stopStream(stream);
    callOffFinds([lUserID](const Find &find) { return find.login == lUserID; }, NET_DVR_USERNOTEXIST);
    if (!entry->token().empty())
        logout(entry->address, entry->token());
    return 1;
}

LONG NET_DVR_RealPlay_V40(LONG lUserID, NET_DVR_PREVIEWINFO *lpPreviewInfo, REALDATACALLBACK fRealDataCallBack,
                          void *pUser)
{
    if (!initialised())
        return -1;
    const auto entry = library().logins.get(lUserID);
    // An empty token means an asynchronous login is still pending.
    if (!entry || entry->token().empty())
        return failHandle(NET_DVR_USERNOTEXIST);
    if (!lpPreviewInfo || lpPreviewInfo->lChannel < 0 || lpPreviewInfo->lChannel > MaxChannel)
        return failHandle(NET_DVR_PARAMETER_ERROR);
    auto stream = std::make_shared<Stream>();
    stream->login = lUserID;
    stream->session = std::make_shared<StreamSession>(
        entry->address, liveRequest(entry->token(), lpPreviewInfo->lChannel, lpPreviewInfo->dwStreamType == 1),
        library().threads);
    // The session is opened before any handle is given, so a failed open leaves nothing in the
    // table.
    const std::string result = stream->session->open();
    if (result != "ok") {
        stream->session->stop();
        return failHandle(errorFor(result));
    }
    const long long handle = library().streams.add(stream);
    // The sinks are attached after the handle exists, because they report it, and before start.
    if (fRealDataCallBack) {
        stream->session->setDataSink([handle, fRealDataCallBack, pUser](const uint8_t *data, std::size_t size,
                                                                          bool isHeader) {
            fRealDataCallBack(static_cast<LONG>(handle), isHeader ? NET_DVR_SYSHEAD : NET_DVR_STREAMDATA,
                              const_cast<BYTE *>(data), static_cast<DWORD>(size), pUser);
        });
    }
    const long long login = lUserID;
    // A drop is reported as EXCEPTION_RECONNECT and a reconnect as PREVIEW_RECONNECTSUCCESS; other
    // events raise nothing.
    stream->session->setEventSink([handle, login](StreamEvent event) {
        if (event == StreamEvent::Dropped)
            raiseException(EXCEPTION_RECONNECT, login, handle);
        else if (event == StreamEvent::Reconnected)
            raiseException(PREVIEW_RECONNECTSUCCESS, login, handle);
    });
    // The reconnect settings in force now are the ones this stream uses.
    stream->session->start(library().reconnect, library().reconnectIntervalMs, StallTimeoutMs);
    return static_cast<LONG>(handle);
}

BOOL NET_DVR_StopRealPlay(LONG lRealHandle)
{
    const auto stream = library().streams.get(lRealHandle);
    // Playback handles are refused here; they are stopped through NET_DVR_StopPlayBack.
    if (!stream || stream->playback)
        return fail(NET_DVR_PARAMETER_ERROR);
    library().streams.take(lRealHandle);
    stopStream(stream);
    return 1;
}

BOOL NET_DVR_SetExceptionCallBack_V30(UINT, HWND, EXCEPTIONCALLBACK fExceptionCallBack, void *pUser)
{
    std::lock_guard<std::mutex> lock(library().exceptionLock);
    // A null callback switches exception reports off.
    library().exceptionCallback = fExceptionCallBack;
    library().exceptionUser = pUser;
    return 1;
}

BOOL NET_DVR_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop, DWORD dwSpeed)
{
    if (!initialised())
        return 0;
    const auto entry = library().logins.get(lUserID);
    if (!entry || entry->token().empty())
        return fail(NET_DVR_USERNOTEXIST);
    // Only speeds 1 to 7 are accepted.
    if (dwSpeed < 1 || dwSpeed > 7)
        return fail(NET_DVR_PARAMETER_ERROR);
    const std::string result = request(entry->address,
                                       { { "cmd", "ptz" },
                                         { "token", entry->token() },
                                         { "channel", std::to_string(lChannel) },
                                         { "command", std::to_string(dwPTZCommand) },
                                         { "stop", std::to_string(dwStop) },
                                         { "speed", std::to_string(dwSpeed) } });
    return result == "ok" ? 1 : fail(errorFor(result));
}

LONG NET_DVR_PlayBackByTime_V40(LONG lUserID, const NET_DVR_VOD_PARA *pVodPara)
{
    if (!initialised())
        return -1;
    const auto entry = library().logins.get(lUserID);
    if (!entry || entry->token().empty())
        return failHandle(NET_DVR_USERNOTEXIST);
    if (!pVodPara)
        return failHandle(NET_DVR_PARAMETER_ERROR);
    const NET_DVR_TIME &b = pVodPara->struBeginTime;
    const NET_DVR_TIME &e = pVodPara->struEndTime;
    const long long begin = secondsOf(b);
    const long long end = secondsOf(e);
    if (end <= begin || b.dwMonth < 1 || b.dwMonth > 12 || e.dwMonth < 1 || e.dwMonth > 12)
        return failHandle(32);
    const int channel = static_cast<int>(pVodPara->struIDInfo.dwChannel);
    auto stream = std::make_shared<Stream>();
    stream->login = lUserID;
    // The playback keeps begin and end for the percent it reports and for seeking.
    stream->playback = std::make_unique<Playback>(begin, end);
    stream->session = std::make_shared<StreamSession>(entry->address,
                                                      playbackRequest(entry->token(), channel, begin, end),
                                                      library().threads);
    const std::string result = stream->session->open();
    if (result != "ok") {
        stream->session->stop();
        return failHandle(errorFor(result));
    }
    const long long handle = library().streams.add(stream);
    const long long login = lUserID;
    stream->session->setEventSink([handle, login](StreamEvent event) {
        if (event == StreamEvent::Dropped)
            raiseException(EXCEPTION_PLAYBACK, login, handle);
    });
    // Playback starts with no reconnect and no stall timeout. Its data reaches no one until a
    // callback is set and NET_DVR_PLAYSTART is sent.
    stream->session->start(false, 0, 0);
    return static_cast<LONG>(handle);
}

BOOL NET_DVR_SetPlayDataCallBack_V40(LONG lPlayHandle, PLAYDATACALLBACK fPlayDataCallBack, void *pUser)
{
    const auto stream = playbackStream(lPlayHandle);
    if (!stream)
        return fail(NET_DVR_PARAMETER_ERROR);
    {
        std::lock_guard<std::mutex> lock(stream->lock);
        stream->callback = fPlayDataCallBack;
        stream->user = pUser;
    }
    // This can come before or after NET_DVR_PLAYSTART; either order ends with the sink attached.
    attachPlaybackSink(lPlayHandle, *stream);
    return 1;
}

BOOL NET_DVR_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void *lpInBuffer, DWORD dwInLen,
                                 void *lpOutBuffer, DWORD *lpOutLen)
{
    DWORD value = 0;
    const BOOL ok = playbackControl(lPlayHandle, dwControlCode, lpInBuffer, dwInLen, &value);
    if (dwControlCode == NET_DVR_PLAYGETPOS) {
        // A failed query reads as 0xFFFFFFFF.
        const DWORD reported = ok ? value : 0xFFFFFFFFu;
        // memcpy writes the value into the caller's buffer whatever its alignment.
        if (lpOutBuffer)
            std::memcpy(lpOutBuffer, &reported, sizeof reported);
        if (lpOutLen)
            *lpOutLen = sizeof(DWORD);
    }
    return ok;
}

BOOL NET_DVR_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue, DWORD *lpOutValue)
{
    // For a download handle, the only code accepted is NET_DVR_PLAYSTART, which starts the
    // transfer.
    if (const auto download = downloadOf(lPlayHandle)) {
        if (dwControlCode != NET_DVR_PLAYSTART)
            return fail(NET_DVR_PARAMETER_ERROR);
        download->start(nullptr);
        return 1;
    }
    // For any code other than the position query, the out value stays 0xFFFFFFFF.
    DWORD value = 0xFFFFFFFFu;
    // The single input value is passed in as a 4-byte input buffer.
    const BOOL ok = playbackControl(lPlayHandle, dwControlCode, &dwInValue, sizeof dwInValue, &value);
    if (lpOutValue)
        *lpOutValue = value;
    return ok;
}

BOOL NET_DVR_StopPlayBack(LONG lPlayHandle)
{
    const auto stream = playbackStream(lPlayHandle);
    if (!stream)
        return fail(NET_DVR_PARAMETER_ERROR);
    // The handle leaves the table before the session stops.
    library().streams.take(lPlayHandle);
    stopStream(stream);
    return 1;
}

LONG NET_DVR_GetFileByTime(LONG lUserID, LONG lChannel, NET_DVR_TIME *lpStartTime, NET_DVR_TIME *lpStopTime,
                           char *sSavedFileName)
{
    if (!initialised())
        return -1;
    const auto entry = library().logins.get(lUserID);
    if (!entry || entry->token().empty())
        return failHandle(NET_DVR_USERNOTEXIST);
    if (!lpStartTime || !lpStopTime || !sSavedFileName || lChannel < 0 || lChannel > MaxChannel
        || !isValidTime(*lpStartTime) || !isValidTime(*lpStopTime) || secondsOf(*lpStopTime) <= secondsOf(*lpStartTime))
        return failHandle(NET_DVR_PARAMETER_ERROR);
    auto stream = std::make_shared<Stream>();
    stream->login = lUserID;
    stream->download = std::make_shared<Download>(entry->address, entry->token(), static_cast<int>(lChannel),
                                                  secondsOf(*lpStartTime), secondsOf(*lpStopTime), sSavedFileName,
                                                  library().threads);
    const std::string result = stream->download->open();
    // A "file" result becomes NET_DVR_CREATEFILE_ERROR. No handle is given unless the open
    // succeeds, and the transfer waits for NET_DVR_PLAYSTART.
    if (result != "ok")
        return failHandle(result == "file" ? DWORD(NET_DVR_CREATEFILE_ERROR) : errorFor(result));
    return static_cast<LONG>(library().streams.add(stream));
}

int NET_DVR_GetDownloadPos(LONG lFileHandle)
{
    const auto download = downloadOf(lFileHandle);
    // fail returns 0, so this returns -1.
    if (!download)
        return fail(NET_DVR_PARAMETER_ERROR) - 1;
    // A failed download reports NET_DVR_DOWNLOAD_FAILED; otherwise it reports its percent.
    return download->state() == Download::State::Failed ? NET_DVR_DOWNLOAD_FAILED : download->percent();
}

BOOL NET_DVR_StopGetFile(LONG lFileHandle)
{
    if (!downloadOf(lFileHandle))
        return fail(NET_DVR_PARAMETER_ERROR);
    stopStream(library().streams.take(lFileHandle));
    return 1;
}

LONG NET_DVR_FindFile_V40(LONG lUserID, NET_DVR_FILECOND_V40 *pFindCond)
{
    if (!initialised())
        return -1;
    const auto entry = library().logins.get(lUserID);
    if (!entry || entry->token().empty())
        return failHandle(NET_DVR_USERNOTEXIST);
    if (!pFindCond || pFindCond->lChannel < 0 || pFindCond->lChannel > MaxChannel
        || !isValidTime(pFindCond->struStartTime) || !isValidTime(pFindCond->struStopTime))
        return failHandle(NET_DVR_PARAMETER_ERROR);
    const long long begin = secondsOf(pFindCond->struStartTime);
    const long long end = secondsOf(pFindCond->struStopTime);
    if (end <= begin)
        return failHandle(NET_DVR_PARAMETER_ERROR);
    auto find = std::make_shared<Find>();
    find->login = lUserID;
    find->channel = static_cast<int>(pFindCond->lChannel);
    // The search thread holds its own reference to the Find, so the Find lives on after
    // NET_DVR_FindClose_V30 until the thread ends.
    const long long handle = library().finds.add(find);
    // The address and token are copied so that the thread does not touch the login entry.
    const RecorderAddress address = entry->address;
    const std::string token = entry->token();
    library().threads.start([find, address, token, begin, end] { runSearch(find, address, token, begin, end); })
        .detach();
    return static_cast<LONG>(handle);
}

LONG NET_DVR_FindNextFile_V40(LONG lFindHandle, NET_DVR_FINDDATA_V40 *lpFindData)
{
    const auto find = library().finds.get(lFindHandle);
    if (!find || !lpFindData)
        return failHandle(NET_DVR_PARAMETER_ERROR);
    std::lock_guard<std::mutex> lock(find->lock);
    // The checks run in this order: still searching, failed, nothing found, all read. Example:
    // with 2 recordings the calls give success, success, then NET_DVR_NOMOREFILE.
    if (!find->answered)
        return NET_DVR_ISFINDING;
    if (find->error != 0) {
        // The search's error is copied to the library error so that NET_DVR_GetLastError reports
        // it.
        library().error.set(find->error);
        return NET_DVR_FILE_EXCEPTION;
    }
    if (find->recordings.empty())
        return NET_DVR_FILE_NOFIND;
    if (find->next >= find->recordings.size())
        return NET_DVR_NOMOREFILE;
    fillFound(*find, find->recordings[find->next++], *lpFindData);
    return NET_DVR_FILE_SUCCESS;
}

BOOL NET_DVR_FindClose_V30(LONG lFindHandle)
{
    // The handle is freed and the search is cancelled; its thread may still be running with its
    // own reference.
    const auto find = library().finds.take(lFindHandle);
    if (!find)
        return fail(NET_DVR_PARAMETER_ERROR);
    closeFinds({ find });
    return 1;
}

void NET_DVR_StubCounts(NET_DVR_STUB_COUNTS *counts)
{
    if (!counts)
        return;
    counts->initCount = library().initCount;
    counts->logins = library().logins.size();
    counts->streams = library().streams.size();
    counts->threads = library().threads.count();
    counts->finds = library().finds.size();
}

void NET_DVR_StubRaiseException(DWORD dwType)
{
    // The stream list is copied first, and then the callbacks run on a separate thread that this
    // call joins, so they have all returned before this call returns.
    std::vector<std::pair<long long, long long>> open;
    library().streams.forEach([&open](long long handle, const Stream &stream) { open.emplace_back(stream.login, handle); });
    std::thread([dwType, open] {
        for (const auto &[login, handle] : open)
            raiseException(dwType, login, handle);
    }).join();
}

} // extern "C"
