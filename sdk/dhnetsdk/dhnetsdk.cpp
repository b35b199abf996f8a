// libdhnetsdk.so: logins, live streams, playback, record queries and PTZ towards Dahua
// recorders, reached by ordinal through CLIENT_GetProcByOrdinal.
#include "dhnetsdk.h"

#include "Download.h"
#include "Playback.h"
#include "RecorderRequests.h"
#include "TimeRecords.h"

#include <cstring>
#include <map>

using namespace NorvaleSdk;

namespace {

constexpr long long FirstLogin = 0x10001;
constexpr long long FirstStream = 0x20001;
constexpr long long FirstDownload = 0x30001;
// Channels 0 through 1024 pass the range checks of realPlay, downloadByTime and queryRecordFile.
constexpr int MaxChannel = 1024;

struct Login
{
    RecorderAddress address;
    std::string token;
};

// Only playBackByTime sets playback, and stream() tells live handles from playback handles by
// whether it is null.
struct Stream
{
    long long login = 0;
    std::shared_ptr<StreamSession> session;
    std::unique_ptr<Playback> playback; // null for a live stream
};

// State shared by every entry point. initCount counts init() calls not yet undone by cleanup().
// soundHandle is the playback whose sound is on, 0 for none. queries counts record queries under
// way for CLIENT_StubCounts. The disconnect callback and its user value change together under
// disconnectLock.
struct Library
{
    std::atomic<int> initCount { 0 };
    ThreadCounter threads;
    ErrorSlot error;
    HandleTable<Login> logins { FirstLogin };
    HandleTable<Stream> streams { FirstStream };
    HandleTable<Download> downloads { FirstDownload };
    std::atomic<int> connectTimeoutMs { 5000 };
    std::mutex disconnectLock;
    fDisConnect disconnectCallback = nullptr;
    LDWORD disconnectUser = 0;
    std::atomic<long long> soundHandle { 0 };
    std::atomic<int> queries { 0 };
};

Library &library()
{
    return leakedSingleton<Library>();
}

// Records the error with DH_ERROR_FLAG set and returns 0, so an entry point can end with return
// fail(...).
BOOL fail(DWORD number)
{
    library().error.set(DH_ERROR_FLAG | number);
    return 0;
}

LLONG failHandle(DWORD number)
{
    fail(number);
    return 0;
}

// Sets DH_NET_NO_INIT when init() was never called or every call has been undone.
bool initialised()
{
    if (library().initCount > 0)
        return true;
    fail(DH_NET_NO_INIT);
    return false;
}

// Maps a result word from the recorder exchanges to an error number; a word not listed, such as
// cancelled, becomes DH_NET_ERROR_NETWORK.
DWORD errorFor(const std::string &result)
{
    static const std::map<std::string, DWORD> numbers {
        { "unreachable", DH_NET_LOGIN_ERROR_CONNECT },   { "timeout", DH_NET_LOGIN_ERROR_TIMEOUT },
        { "bad-password", DH_NET_LOGIN_ERROR_PASSWORD }, { "no-user", DH_NET_LOGIN_ERROR_USER },
        { "locked", DH_NET_LOGIN_ERROR_LOCKED },         { "too-many", DH_NET_LOGIN_ERROR_MAXCONNECT },
        { "no-channel", DH_NET_OPEN_CHANNEL_ERROR },     { "refused", DH_NET_OPEN_CHANNEL_ERROR },
        { "no-recordings", DH_NET_NO_RECORD_FOUND },     { "bad-token", DH_NET_INVALID_HANDLE },
        { "bad-range", DH_NET_ILLEGAL_PARAM },       { "too-long", DH_NET_ILLEGAL_PARAM },
        { "file", DH_NET_OPEN_FILE_ERROR },
    };
    const auto it = numbers.find(result);
    return it == numbers.end() ? static_cast<DWORD>(DH_NET_ERROR_NETWORK) : it->second;
}

// The value for nError of a failed login; a word not listed counts as a failed connection.
LONG loginReasonFor(const std::string &result)
{
    static const std::map<std::string, LONG> reasons {
        { "unreachable", DH_LOGIN_CONNECT_FAILED }, { "timeout", DH_LOGIN_TIMEOUT },
        { "bad-password", DH_LOGIN_BAD_PASSWORD },  { "no-user", DH_LOGIN_NO_USER },
        { "locked", DH_LOGIN_LOCKED },              { "too-many", DH_LOGIN_TOO_MANY_USERS },
    };
    const auto it = reasons.find(result);
    return it == reasons.end() ? DH_LOGIN_CONNECT_FAILED : it->second;
}

// Fixed-size char fields need no terminator: strnlen stops at the field's size, so a full szIP is
// read as all of its bytes.
std::string text(const char *field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The callback is copied under the lock and called outside it, so it may itself call init(). The
// cast only fits the callback's char* parameter.
void reportDisconnect(long long login, const RecorderAddress &address)
{
    fDisConnect callback;
    LDWORD user;
    {
        std::lock_guard<std::mutex> lock(library().disconnectLock);
        callback = library().disconnectCallback;
        user = library().disconnectUser;
    }
    if (callback)
        callback(login, const_cast<char *>(address.host.c_str()), address.port, user);
}

// A handle of the other kind is treated as unknown, so a live handle passed to a playback call
// fails with DH_NET_INVALID_HANDLE.
std::shared_ptr<Stream> stream(LLONG handle, bool playback)
{
    auto found = library().streams.get(handle);
    return found && (found->playback != nullptr) == playback ? found : nullptr;
}

BOOL control(LLONG handle, const NorvaleWire::Fields &fields)
{
    const auto found = stream(handle, true);
    if (!found)
        return fail(DH_NET_INVALID_HANDLE);
    return found->session->sendControl(fields) ? 1 : fail(DH_NET_ERROR_NETWORK);
}

// Connects and sends the request, with the login's token written over any token in fields, and the
// login's address and timeout. It neither starts the session nor adds it to the stream table; the
// caller does both.
std::shared_ptr<Stream> openStream(LLONG loginHandle, const NorvaleWire::Fields &fields, LLONG &handle)
{
    handle = 0;
    if (!initialised())
        return nullptr;
    const auto entry = library().logins.get(loginHandle);
    if (!entry) {
        fail(DH_NET_INVALID_HANDLE);
        return nullptr;
    }
    auto opened = std::make_shared<Stream>();
    opened->login = loginHandle;
    NorvaleWire::Fields request = fields;
    request["token"] = entry->token;
    opened->session = std::make_shared<StreamSession>(entry->address, request, library().threads);
    const std::string result = opened->session->open();
    if (result != "ok") {
        // The session may hold a connected link even after a refusal, so it is stopped before it
        // is dropped.
        opened->session->stop();
        fail(errorFor(result));
        return nullptr;
    }
    return opened;
}

// Ordinal 1.
BOOL init(fDisConnect cbDisConnect, LDWORD dwUser)
{
    // Each call counts once and replaces the disconnect callback; cleanup() must then be called as
    // many times before anything is torn down.
    std::lock_guard<std::mutex> lock(library().disconnectLock);
    library().disconnectCallback = cbDisConnect;
    library().disconnectUser = dwUser;
    ++library().initCount;
    return 1;
}

// Ordinal 2: the last clean-up closes whatever is still open.
void cleanup()
{
    // Only the call that brings the count to zero tears down, and calls beyond the number of
    // init() calls do nothing.
    if (library().initCount <= 0 || --library().initCount > 0)
        return;
    // Downloads and streams go first and logins last, so each logout() is sent only after
    // everything using that token has stopped.
    for (const auto &download : library().downloads.takeIf([](const Download &) { return true; }))
        download->stop();
    for (const auto &found : library().streams.takeIf([](const Stream &) { return true; }))
        found->session->stop();
    for (const auto &entry : library().logins.takeIf([](const Login &) { return true; }))
        logout(entry->address, entry->token);
}

// Ordinal 3.
void setConnectTime(int nWaitTime, int)
{
    // Zero and negative waits are ignored, and longer ones are capped at 600000 ms. The value is
    // copied into each login's address, so it affects only logins made afterwards.
    if (nWaitTime > 0)
        library().connectTimeoutMs = std::min(nWaitTime, 600000);
}

// Ordinal 1142.
LLONG loginSecure(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY *in, NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY *out)
{
    // Both dwSize fields must match the sizes of this build's structures exactly.
    if (!in || !out || in->dwSize != sizeof *in || out->dwSize != sizeof *out)
        return failHandle(DH_NET_ILLEGAL_PARAM);
    if (!initialised()) {
        out->nError = DH_LOGIN_NOT_INITIALISED;
        return 0;
    }
    auto entry = std::make_shared<Login>();
    entry->address.host = text(in->szIP, sizeof in->szIP);
    entry->address.port = static_cast<uint16_t>(in->nPort);
    entry->address.timeoutMs = library().connectTimeoutMs;
    const LoginReply reply = login(entry->address, text(in->szUserName, sizeof in->szUserName),
                                   text(in->szPassword, sizeof in->szPassword));
    // An ok reply without a token also fails: nError then becomes DH_LOGIN_CONNECT_FAILED and the
    // last error DH_NET_ERROR_NETWORK, since neither table lists ok.
    if (reply.result != "ok" || reply.token.empty()) {
        out->nError = loginReasonFor(reply.result);
        return failHandle(errorFor(reply.result));
    }
    entry->token = reply.token;
    // At most sizeof sSerialNumber - 1 bytes of the serial are copied.
    std::strncpy(reinterpret_cast<char *>(out->sSerialNumber), reply.serial.c_str(), sizeof out->sSerialNumber - 1);
    out->nChanNum = reply.channels;
    out->nError = 0;
    return library().logins.add(entry);
}

// Ordinal 6.
BOOL logoutDevice(LLONG lLoginID)
{
    // Taking the login first makes later calls with this handle fail. Its streams are then removed
    // and stopped before the recorder is told.
    const auto entry = library().logins.take(lLoginID);
    if (!entry)
        return fail(DH_NET_INVALID_HANDLE);
    for (const auto &found : library().streams.takeIf([lLoginID](const Stream &s) { return s.login == lLoginID; }))
        found->session->stop();
    logout(entry->address, entry->token);
    return 1;
}

// Ordinal 90.
DWORD lastError()
{
    return library().error.code();
}

// Ordinal 436.
BOOL ptzControl(LLONG lLoginID, int nChannelID, DWORD dwPTZCommand, LONG lParam1, LONG lParam2, LONG lParam3,
                BOOL dwStop, void *)
{
    if (!initialised())
        return 0;
    const auto entry = library().logins.get(lLoginID);
    if (!entry)
        return fail(DH_NET_INVALID_HANDLE);
    // Each number goes as decimal text and the stop flag as 1 or 0.
    const std::string result = request(entry->address,
                                       { { "cmd", "ptz" },
                                         { "token", entry->token },
                                         { "channel", std::to_string(nChannelID) },
                                         { "command", std::to_string(dwPTZCommand) },
                                         { "param1", std::to_string(lParam1) },
                                         { "param2", std::to_string(lParam2) },
                                         { "param3", std::to_string(lParam3) },
                                         { "stop", dwStop ? "1" : "0" } });
    return result == "ok" ? 1 : fail(errorFor(result));
}

// Ordinal 88. Stream kind 0 is the main stream; any other kind asks for the sub stream.
LLONG realPlay(LLONG lLoginID, int nChannelID, HWND, int rType)
{
    if (nChannelID < 0 || nChannelID > MaxChannel)
        return failHandle(DH_NET_ILLEGAL_PARAM);
    LLONG handle = 0;
    const auto opened = openStream(lLoginID, liveRequest({}, nChannelID, rType != 0), handle);
    if (!opened)
        return 0;
    // The stream is in the table before its thread starts, so the handle works as soon as it is
    // returned.
    handle = library().streams.add(opened);
    const auto address = library().logins.get(lLoginID);
    // The address is copied into the event sink, so a drop is reported even after the login is
    // gone; if the login has already vanished, the address is empty.
    const RecorderAddress recorder = address ? address->address : RecorderAddress {};
    opened->session->setEventSink([lLoginID, recorder](StreamEvent event) {
        if (event == StreamEvent::Dropped)
            reportDisconnect(lLoginID, recorder);
    });
    // No reconnect and no stall timeout: the first drop ends the stream right after the disconnect
    // callback.
    opened->session->start(false, 0, 0);
    return handle;
}

// Ordinal 892.
BOOL setRealDataCallBack(LLONG lRealHandle, fRealDataCallBackEx2 cbRealData, LDWORD dwUser, DWORD)
{
    const auto found = stream(lRealHandle, false);
    if (!found)
        return fail(DH_NET_INVALID_HANDLE);
    if (!cbRealData) {
        found->session->setDataSink(nullptr);
        return 1;
    }
    // Each chunk goes out as DH_STREAM_RAW and the header flag is ignored. The stream header
    // reaches only the first sink set; a sink set later starts with data packets.
    found->session->setDataSink([lRealHandle, cbRealData, dwUser](const uint8_t *data, std::size_t size, bool) {
        cbRealData(lRealHandle, DH_STREAM_RAW, const_cast<BYTE *>(data), static_cast<DWORD>(size), 0, dwUser);
    });
    return 1;
}

// Ordinal 89.
BOOL stopRealPlay(LLONG lRealHandle)
{
    // Checking the kind first keeps stopRealPlay from removing a playback handle.
    if (!stream(lRealHandle, false))
        return fail(DH_NET_INVALID_HANDLE);
    const auto found = library().streams.take(lRealHandle);
    if (found)
        found->session->stop();
    return 1;
}

// Ordinal 120.
BOOL setDeviceMode(LLONG lLoginID, int, void *)
{
    // Only checks that the login exists.
    return library().logins.get(lLoginID) ? 1 : fail(DH_NET_INVALID_HANDLE);
}

// Ordinal 92.
LLONG playBackByTime(LLONG lLoginID, int nChannelID, NET_TIME *lpStartTime, NET_TIME *lpStopTime, HWND,
                     fDownLoadPosCallBack cbDownLoadPos, LDWORD dwPosUser, fDataCallBack fDownLoadDataCallBack,
                     LDWORD dwDataUser)
{
    // The times become naive seconds, and the stop must come strictly after the start.
    if (!lpStartTime || !lpStopTime || secondsOf(*lpStopTime) <= secondsOf(*lpStartTime))
        return failHandle(DH_NET_ILLEGAL_PARAM);
    const long long begin = secondsOf(*lpStartTime);
    const long long end = secondsOf(*lpStopTime);
    LLONG handle = 0;
    const auto opened = openStream(lLoginID, playbackRequest({}, nChannelID, begin, end), handle);
    if (!opened)
        return 0;
    opened->playback = std::make_unique<Playback>(begin, end);
    handle = library().streams.add(opened);
    // handle is already set, so the sink hands the table's handle to the caller's callback.
    if (fDownLoadDataCallBack) {
        opened->session->setDataSink([handle, fDownLoadDataCallBack, dwDataUser](const uint8_t *data,
                                                                                 std::size_t size, bool) {
            fDownLoadDataCallBack(handle, DH_STREAM_RAW, const_cast<BYTE *>(data), static_cast<DWORD>(size),
                                  dwDataUser);
        });
    }
    if (cbDownLoadPos) {
        // A weak reference, because the event sink lives inside the session that the Stream owns;
        // this way the sink does not keep the Stream alive.
        const std::weak_ptr<Stream> weak = opened;
        // Example: from 10:00:00 to 10:30:00 the total is 1800 seconds, and the position is 600
        // once playback reaches 10:10:00.
        const DWORD total = static_cast<DWORD>(end - begin);
        opened->session->setEventSink([handle, weak, total, cbDownLoadPos, dwPosUser](StreamEvent event) {
            const auto alive = weak.lock();
            // The end is reported even when the Stream is gone; progress is reported only while it
            // is alive.
            if (event == StreamEvent::Ended)
                cbDownLoadPos(handle, total, DH_PLAYBACK_END, dwPosUser);
            else if (event == StreamEvent::Progress && alive)
                cbDownLoadPos(handle, total,
                              static_cast<DWORD>(alive->playback->currentSeconds(*alive->session)
                                                 - alive->playback->begin()),
                              dwPosUser);
        });
    }
    opened->session->start(false, 0, 0);
    return handle;
}

// Ordinal 24.
BOOL pausePlayBack(LLONG lPlayHandle, BOOL bPause)
{
    return control(lPlayHandle, Playback::pause(bPause != 0));
}

// Ordinal 25: a jump by seconds from the start of the range.
BOOL seekPlayBack(LLONG lPlayHandle, unsigned int offsettime, unsigned int)
{
    const auto found = stream(lPlayHandle, true);
    if (!found)
        return fail(DH_NET_INVALID_HANDLE);
    NorvaleWire::Fields fields;
    // When seekTo refuses the target, DH_NET_ILLEGAL_PARAM is set and nothing is sent.
    if (!found->playback->seekTo(found->playback->begin() + offsettime, fields))
        return fail(DH_NET_ILLEGAL_PARAM);
    return control(lPlayHandle, fields);
}

// Ordinal 26.
BOOL stopPlayBack(LLONG lPlayHandle)
{
    if (!stream(lPlayHandle, true))
        return fail(DH_NET_INVALID_HANDLE);
    const auto found = library().streams.take(lPlayHandle);
    if (found)
        found->session->stop();
    long long expected = lPlayHandle;
    // Sound is cleared only if this playback still holds it; another playback's sound is left
    // alone.
    library().soundHandle.compare_exchange_strong(expected, 0);
    return 1;
}

BOOL speedCall(LLONG lPlayHandle, NorvaleWire::Fields (Playback::*change)())
{
    const auto found = stream(lPlayHandle, true);
    if (!found)
        return fail(DH_NET_INVALID_HANDLE);
    // change returns the fields that go to the recorder as one control packet; control() looks the
    // handle up again.
    return control(lPlayHandle, ((*found->playback).*change)());
}

// Ordinals 27, 28, 119.
BOOL fastPlayBack(LLONG lPlayHandle)
{
    return speedCall(lPlayHandle, &Playback::faster);
}

BOOL slowPlayBack(LLONG lPlayHandle)
{
    return speedCall(lPlayHandle, &Playback::slower);
}

BOOL normalPlayBack(LLONG lPlayHandle)
{
    return speedCall(lPlayHandle, &Playback::normal);
}

// Ordinals 17 and 18: sound comes from one playback at a time.
BOOL openSound(LLONG lPlayHandle)
{
    // The new playback's sound is turned on first, so if that fails the playback that had sound
    // keeps it.
    if (!control(lPlayHandle, Playback::sound(true)))
        return 0;
    const long long previous = library().soundHandle.exchange(lPlayHandle);
    // The previous holder is silenced only when it is a different playback, and a failure there is
    // not reported.
    if (previous != 0 && previous != lPlayHandle)
        control(previous, Playback::sound(false));
    return 1;
}

BOOL closeSound()
{
    const long long previous = library().soundHandle.exchange(0);
    // With no playback holding sound, nothing is sent and the call still succeeds.
    if (previous != 0)
        control(previous, Playback::sound(false));
    return 1;
}

// Ordinal 31.
BOOL playBackOsdTime(LLONG lPlayHandle, NET_TIME *lpOsdTime, NET_TIME *lpStartTime, NET_TIME *lpEndTime)
{
    const auto found = stream(lPlayHandle, true);
    if (!found)
        return fail(DH_NET_INVALID_HANDLE);
    if (!lpOsdTime)
        return fail(DH_NET_ILLEGAL_PARAM);
    *lpOsdTime = timeOf<NET_TIME>(found->playback->currentSeconds(*found->session));
    // The start and end times are optional.
    if (lpStartTime)
        *lpStartTime = timeOf<NET_TIME>(found->playback->begin());
    if (lpEndTime)
        *lpEndTime = timeOf<NET_TIME>(found->playback->end());
    return 1;
}

// Counts a record query for the diagnostics while it runs.
class QueryUnderWay
{
public:
    // The destructor undoes the count on every return path of the query.
    QueryUnderWay() { ++library().queries; }
    ~QueryUnderWay() { --library().queries; }
    QueryUnderWay(const QueryUnderWay &) = delete;
    QueryUnderWay &operator=(const QueryUnderWay &) = delete;
};

bool validQueryRange(const NET_TIME *begin, const NET_TIME *end)
{
    // Both times must be real calendar times, and the end must be strictly later.
    return begin && end && isValidTime(*begin) && isValidTime(*end) && secondsOf(*end) > secondsOf(*begin);
}

void fillFound(int channel, const RecordingSpan &recording, NET_RECORDFILE_INFO &found)
{
    // Zeroing first leaves the last filename byte 0 after strncpy, and each field not set here 0.
    std::memset(&found, 0, sizeof found);
    found.ch = static_cast<unsigned>(channel);
    std::strncpy(found.filename, recordingName(channel, recording).c_str(), sizeof found.filename - 1);
    found.starttime = timeOf<NET_TIME>(recording.begin);
    found.endtime = timeOf<NET_TIME>(recording.end);
    found.nRecordFileType = 0; // an ordinary recording: the emulated recorders keep no other kind
}

// Ordinal 48: waits for the recorder at most waittime ms, connecting included.
// Ordinal 60.
LLONG downloadByTime(LLONG lLoginID, int nChannelId, int, NET_TIME *tmStart, NET_TIME *tmEnd, char *sSavedFileName,
                     fTimeDownLoadPosCallBack cbTimeDownLoadPos, LDWORD dwUserData)
{
    if (!initialised())
        return 0;
    const auto entry = library().logins.get(lLoginID);
    if (!entry)
        return failHandle(DH_NET_INVALID_HANDLE);
    if (!tmStart || !tmEnd || !sSavedFileName || nChannelId < 0 || nChannelId > MaxChannel || !isValidTime(*tmStart)
        || !isValidTime(*tmEnd) || secondsOf(*tmEnd) <= secondsOf(*tmStart))
        return failHandle(DH_NET_ILLEGAL_PARAM);
    auto download = std::make_shared<Download>(entry->address, entry->token, nChannelId, secondsOf(*tmStart),
                                               secondsOf(*tmEnd), sSavedFileName, library().threads);
    const std::string result = download->open();
    // Nothing goes into the table unless open() succeeds.
    if (result != "ok")
        return failHandle(errorFor(result));
    const long long handle = library().downloads.add(download);
    download->start([handle, cbTimeDownLoadPos, dwUserData](int percent, Download::State state) {
        // Without a position callback the download still runs; it just reports nothing.
        if (!cbTimeDownLoadPos)
            return;
        // Done and Failed map to the end and failure markers; any other state reports percent
        // against a total of 100.
        const DWORD position = state == Download::State::Done     ? DH_DOWNLOAD_END
                               : state == Download::State::Failed ? DH_DOWNLOAD_FAILED
                                                                  : static_cast<DWORD>(percent);
        cbTimeDownLoadPos(handle, 100, position, 0, NET_RECORDFILE_INFO {}, dwUserData);
    });
    return handle;
}

// Ordinal 61.
BOOL stopDownload(LLONG lFileHandle)
{
    // Taking the handle first makes a second stop on the same handle fail with
    // DH_NET_INVALID_HANDLE.
    const auto download = library().downloads.take(lFileHandle);
    if (!download)
        return fail(DH_NET_INVALID_HANDLE);
    download->stop();
    return 1;
}

BOOL queryRecordFile(LLONG lLoginID, int nChannelId, int, NET_TIME *tmStart, NET_TIME *tmEnd, char *,
                     NET_RECORDFILE_INFO *nriFileinfo, int maxlen, int *filecount, int waittime, BOOL)
{
    // Set before any check, so every failure reports zero files.
    if (filecount)
        *filecount = 0;
    if (!initialised())
        return 0;
    // maxlen counts bytes and must hold at least one record, and waittime must be positive.
    if (!nriFileinfo || !filecount || maxlen < static_cast<int>(sizeof(NET_RECORDFILE_INFO)) || waittime <= 0
        || nChannelId < 0 || nChannelId > MaxChannel || !validQueryRange(tmStart, tmEnd))
        return fail(DH_NET_ILLEGAL_PARAM);
    const auto entry = library().logins.get(lLoginID);
    if (!entry)
        return fail(DH_NET_INVALID_HANDLE);
    const QueryUnderWay counted;
    RecorderAddress address = entry->address;
    // waittime replaces the login's timeout for this query only.
    address.timeoutMs = waittime;
    const FindReply reply = findRecordings(address, entry->token, nChannelId, secondsOf(*tmStart), secondsOf(*tmEnd));
    if (reply.result != "ok")
        return fail(errorFor(reply.result));
    // An ok reply with no recordings still fails, with DH_NET_NO_RECORD_FOUND.
    if (reply.recordings.empty())
        return fail(DH_NET_NO_RECORD_FOUND);
    // Example: a maxlen of three and a half records leaves room for 3. Recordings come earliest
    // first, so the earliest three are kept and the rest are left out.
    const std::size_t room = static_cast<std::size_t>(maxlen) / sizeof(NET_RECORDFILE_INFO);
    const std::size_t written = std::min(room, reply.recordings.size());
    for (std::size_t i = 0; i < written; ++i)
        fillFound(nChannelId, reply.recordings[i], nriFileinfo[i]);
    *filecount = static_cast<int>(written);
    return 1;
}

const std::map<unsigned, void *> &ordinals()
{
    // Each function is stored as a void*, so a caller must cast it back to the exact signature of
    // its ordinal.
    static const std::map<unsigned, void *> table {
        { DH_ORD_INIT, reinterpret_cast<void *>(&init) },
        { DH_ORD_CLEANUP, reinterpret_cast<void *>(&cleanup) },
        { DH_ORD_SET_CONNECT_TIME, reinterpret_cast<void *>(&setConnectTime) },
        { DH_ORD_LOGOUT, reinterpret_cast<void *>(&logoutDevice) },
        { DH_ORD_OPEN_SOUND, reinterpret_cast<void *>(&openSound) },
        { DH_ORD_CLOSE_SOUND, reinterpret_cast<void *>(&closeSound) },
        { DH_ORD_PAUSE_PLAYBACK, reinterpret_cast<void *>(&pausePlayBack) },
        { DH_ORD_SEEK_PLAYBACK, reinterpret_cast<void *>(&seekPlayBack) },
        { DH_ORD_STOP_PLAYBACK, reinterpret_cast<void *>(&stopPlayBack) },
        { DH_ORD_FAST_PLAYBACK, reinterpret_cast<void *>(&fastPlayBack) },
        { DH_ORD_SLOW_PLAYBACK, reinterpret_cast<void *>(&slowPlayBack) },
        { DH_ORD_PLAYBACK_OSD_TIME, reinterpret_cast<void *>(&playBackOsdTime) },
        { DH_ORD_QUERY_RECORD_FILE, reinterpret_cast<void *>(&queryRecordFile) },
        { DH_ORD_DOWNLOAD_BY_TIME, reinterpret_cast<void *>(&downloadByTime) },
        { DH_ORD_STOP_DOWNLOAD, reinterpret_cast<void *>(&stopDownload) },
        { DH_ORD_REALPLAY, reinterpret_cast<void *>(&realPlay) },
        { DH_ORD_STOP_REALPLAY, reinterpret_cast<void *>(&stopRealPlay) },
        { DH_ORD_GET_LAST_ERROR, reinterpret_cast<void *>(&lastError) },
        { DH_ORD_PLAYBACK_BY_TIME, reinterpret_cast<void *>(&playBackByTime) },
        { DH_ORD_NORMAL_PLAYBACK, reinterpret_cast<void *>(&normalPlayBack) },
        { DH_ORD_SET_DEVICE_MODE, reinterpret_cast<void *>(&setDeviceMode) },
        { DH_ORD_PTZ_CONTROL, reinterpret_cast<void *>(&ptzControl) },
        { DH_ORD_SET_REALDATA_CALLBACK, reinterpret_cast<void *>(&setRealDataCallBack) },
        { DH_ORD_LOGIN_SECURE, reinterpret_cast<void *>(&loginSecure) },
    };
    return table;
}

} // namespace

extern "C" {

void *CLIENT_GetProcByOrdinal(unsigned int ordinal)
{
    const auto it = ordinals().find(ordinal);
    // An unknown ordinal gives nullptr.
    return it == ordinals().end() ? nullptr : it->second;
}

void CLIENT_StubCounts(DH_STUB_COUNTS *counts)
{
    // The counts are taken as of this call and may change at once.
    if (!counts)
        return;
    counts->logins = library().logins.size();
    counts->streams = library().streams.size();
    counts->threads = library().threads.count();
    counts->queries = library().queries;
}

} // extern "C"
