/*
 * Runs an emulated recorder: a listening socket whose accept thread gives each connection its own
 * thread, which reads one request, answers it and, for live, playback or download, keeps streaming
 * on that connection. Logins, sessions, lockouts, PTZ commands and playback controls share
 * m_stateLock; the connection list shares m_connectionLock; the listener shares m_listenLock.
 * Fault flags are atomics that serving loops read between packets, so setting one takes effect at
 * the next picture or reply. start() must come before any client connects, and stop(), also run by
 * the destructor, cuts the links and joins every thread.
 */
#include "Recorder.h"

#include "PlaybackClock.h"
#include "TcpLink.h"

extern "C" {
#include <libavutil/log.h>
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

namespace NorvaleSim {

using namespace NorvaleWire;
using Clock = std::chrono::steady_clock;

namespace {

// A request must arrive within five seconds of connecting, or serve gives up on the connection
// unanswered.
constexpr int RequestTimeoutMs = 5000;
// The accept loop wakes at least this often to see m_acceptStop and reap finished connections, so
// closeListener waits about this long at most.
constexpr int AcceptSliceMs = 100;
// Poll step for stalls and held searches.
constexpr auto StallSlice = std::chrono::milliseconds(20);
constexpr auto LongestStall = std::chrono::seconds(120);
// Audio rate: at 25 fps each picture carries 8000 / 25 = 320 samples of tone.
constexpr int SamplesPerSecond = 8000;

Fields result(const std::string &value)
{
    return { { "result", value } };
}

// Wall-clock milliseconds since the Unix epoch, stamped on each stream header.
uint64_t wallMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

Packet streamHeader()
{
    Packet header = textPacket(PacketType::StreamHeader, { { "video", "h264" }, { "audio", "pcmu" } });
    header.time = wallMs();
    return header;
}

} // namespace

Recorder::Recorder(RecorderConfig config)
    : m_config(std::move(config))
{
    // m_port starts as the configured port and is overwritten with the bound one, so a later
    // listen() binds the same port again even when 0 asked for any.
    m_port = m_config.port;
}

Recorder::~Recorder()
{
    // Joins every thread that captures this, so they end before the members they use are
    // destroyed.
    stop();
}

bool Recorder::start()
{
    // The encoder's statistics at every stream's end would drown the test and bench output.
    av_log_set_level(AV_LOG_ERROR);
    // Cleared so a recorder can start again after stop().
    m_stopping = false;
    return listen();
}

bool Recorder::listen()
{
    std::lock_guard<std::mutex> lock(m_listenLock);
    // Already listening: setReachable(true) on a reachable recorder changes nothing.
    if (m_listenFd >= 0)
        return true;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    // The address must be a dotted IPv4 literal; a host name fails here.
    if (::inet_pton(AF_INET, m_config.address.c_str(), &address.sin_addr) != 1)
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0 || ::listen(fd, 64) < 0) {
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_listenFd = fd;
    m_acceptStop = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void Recorder::closeListener()
{
    std::lock_guard<std::mutex> lock(m_listenLock);
    // The thread is stopped and joined before the descriptor closes, so acceptLoop never polls or
    // accepts on a closed or reused descriptor.
    m_acceptStop = true;
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
}

void Recorder::stop()
{
    // Set first so serving loops and held searches end; links are then shut so threads blocked in
    // a receive return, and only then are the threads joined.
    m_stopping = true;
    closeListener();
    dropConnections();
    reapConnections(true);
}

void Recorder::acceptLoop()
{
    while (!m_acceptStop) {
        // Polls in slices instead of blocking in accept, so the stop flag is seen.
        pollfd p { m_listenFd, POLLIN, 0 };
        if (::poll(&p, 1, AcceptSliceMs) > 0) {
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                auto connection = std::make_shared<Connection>();
                connection->link = std::make_shared<TcpLink>(fd);
                // The connection is listed under the lock before its thread starts, so
                // dropConnections and reapConnections can reach it from the start.
                std::lock_guard<std::mutex> lock(m_connectionLock);
                m_connections.push_back(connection);
                connection->thread = std::thread([this, connection] {
                    serve(connection);
                    // Marks the thread finished, so reapConnections can join it without waiting.
                    connection->done = true;
                });
            }
        }
        reapConnections(false);
    }
}

void Recorder::reapConnections(bool all)
{
    // Connections are moved out under the lock but joined after it is released, so a thread slow
    // to end does not hold up acceptLoop or dropConnections; all=true takes every connection,
    // finished or not, and waits for each.
    std::list<std::shared_ptr<Connection>> finished;
    {
        std::lock_guard<std::mutex> lock(m_connectionLock);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if (all || (*it)->done) {
                finished.push_back(*it);
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto &connection : finished)
        if (connection->thread.joinable())
            connection->thread.join();
}

void Recorder::dropConnections()
{
    std::lock_guard<std::mutex> lock(m_connectionLock);
    // Only the links are shut, not the list: each serving thread sees a failed send or receive and
    // ends, to be reaped later. Sessions are untouched.
    for (const auto &connection : m_connections)
        connection->link->shutdown();
}

bool Recorder::setReachable(bool reachable)
{
    if (reachable)
        return listen();
    // Same teardown as stop() but m_stopping stays false and threads are not joined here; streams
    // end through their failing links.
    closeListener();
    dropConnections();
    return true;
}

void Recorder::setStalled(bool stalled)
{
    m_stalled = stalled;
}

void Recorder::setCorrupt(bool corrupt)
{
    m_corrupt = corrupt;
}

void Recorder::setRefuseStreams(bool refuse)
{
    m_refuseStreams = refuse;
}

void Recorder::setSearchUnanswered(bool unanswered)
{
    m_searchUnanswered = unanswered;
}

void Recorder::unlockUser(const std::string &user)
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    m_locked.erase(user);
    m_failures.erase(user);
}

std::vector<PtzCommand> Recorder::ptzCommands() const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_ptz;
}

std::vector<std::string> Recorder::playbackControls() const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_controls;
}

int Recorder::sessions() const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return static_cast<int>(m_sessions.size());
}

std::vector<uint8_t> Recorder::liveSample(int channel, bool subStream, int frames) const
{
    const int index = channel - m_config.startChannel;
    // Channel numbers start at startChannel: with startChannel 1, channel 1 is index 0.
    if (!hasChannelIndex(index))
        return {};
    const StreamFormat &format = subStream ? m_config.subStream : m_config.mainStream;
    // Set here too, as this may run without start().
    av_log_set_level(AV_LOG_ERROR);
    // A fresh source, not the shared one from source(), so a sample does not disturb what live
    // viewers get.
    LiveSource source(index + m_config.colourOffset, m_config.channelNames[static_cast<std::size_t>(index)], format);
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Index of the frame due now, counted as serveLive counts it: at 25 fps a frame is 1000 / 25 =
    // 40 ms, so at 1000000 ms since the epoch the first frame is 25000.
    const uint64_t first = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count())
                           / static_cast<uint64_t>(1000 / std::max(1, format.fps));
    std::vector<uint8_t> bytes;
    for (int i = 0; i < frames; ++i) {
        const auto frame = source.frameAt(first + static_cast<uint64_t>(i));
        // Any frame the source cannot give empties the whole sample.
        if (!frame)
            return {};
        bytes.insert(bytes.end(), frame->bytes.begin(), frame->bytes.end());
    }
    return bytes;
}

Colour Recorder::channelColour(int channel) const
{
    // No range check: any channel number maps to a colour.
    return ChannelPicture::colourOf(channel - m_config.startChannel + m_config.colourOffset);
}

// False when the recorder stops or the stall outlasts any client's patience.
bool Recorder::waitWhileStalled() const
{
    const auto since = Clock::now();
    // The flag is read again every 20 ms, so lifting the stall resumes within one slice.
    while (m_stalled && !m_stopping) {
        if (Clock::now() - since > LongestStall)
            return false;
        std::this_thread::sleep_for(StallSlice);
    }
    return !m_stopping;
}

void Recorder::serve(const std::shared_ptr<Connection> &connection)
{
    TcpLink &link = *connection->link;
    Packet packet;
    // One request per connection; anything but a Request packet within five seconds ends it
    // unanswered.
    if (link.receive(packet, RequestTimeoutMs) != ReadResult::Ok || packet.type != PacketType::Request)
        return;
    // A stall holds the reply itself, not only the stream.
    if (!waitWhileStalled())
        return;
    const Fields request = parseFields(packet.payload);
    const std::string command = field(request, "cmd");
    if (command == "login") {
        link.send(textPacket(PacketType::Reply, login(request)));
    } else if (command == "logout") {
        std::lock_guard<std::mutex> lock(m_stateLock);
        // Logout answers ok whether or not the token was known.
        m_sessions.erase(field(request, "token"));
        link.send(textPacket(PacketType::Reply, result("ok")));
    } else if (command == "ptz") {
        link.send(textPacket(PacketType::Reply, ptz(request)));
    } else if (command == "find") {
        serveFind(link, request);
    } else if (command == "live" || command == "playback" || command == "download") {
        int channelIndex = 0;
        const std::string verdict = checkStream(request, channelIndex);
        Fields reply = result(verdict);
        const long long begin = numberField(request, "begin");
        const long long end = numberField(request, "end");
        // Only a granted download reports how many seconds of the range are recorded, which can be
        // fewer than the range asked for.
        if (command == "download" && verdict == "ok")
            reply["recorded"] = std::to_string(recordedSeconds(channelIndex, begin, end));
        // A refused stream ends after its verdict; a granted one continues on the same connection.
        if (!link.send(textPacket(PacketType::Reply, reply)) || verdict != "ok")
            return;
        if (command == "live")
            serveLive(link, channelIndex, field(request, "stream") == "sub");
        else
            servePlayback(link, channelIndex, begin, end, command == "playback");
    } else {
        link.send(textPacket(PacketType::Reply, result("unknown-command")));
    }
}

Fields Recorder::login(const Fields &request)
{
    const std::string user = field(request, "user");
    std::lock_guard<std::mutex> lock(m_stateLock);
    const auto known = m_config.users.find(user);
    if (known == m_config.users.end())
        return result("no-user");
    // A locked user is refused before the password is checked, so even the right password fails
    // until unlockUser.
    if (m_locked.count(user))
        return result("locked");
    if (known->second != field(request, "password")) {
        // With lockAfterFailures 3, the third wrong password since the last success locks the
        // user; a success erases the count, and 0 never locks.
        const int failures = ++m_failures[user];
        if (m_config.lockAfterFailures > 0 && failures >= m_config.lockAfterFailures)
            m_locked.insert(user);
        return result("bad-password");
    }
    // Checked after the password, so a wrong password is reported as such even when sessions are
    // full.
    if (static_cast<int>(m_sessions.size()) >= m_config.maxSessions)
        return result("too-many");
    m_failures.erase(user);
    // The counter keeps each token distinct; the random suffix comes from a generator seeded once
    // per process and drawn only under m_stateLock.
    static std::mt19937_64 random { std::random_device {}() };
    const std::string token = std::to_string(++m_tokenCounter) + "-" + std::to_string(random());
    m_sessions[token] = user;
    Fields reply = result("ok");
    reply["token"] = token;
    reply["serial"] = m_config.serial;
    reply["channels"] = std::to_string(m_config.channelNames.size());
    reply["start"] = std::to_string(m_config.startChannel);
    return reply;
}

bool Recorder::validToken(const std::string &token) const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_sessions.count(token) > 0;
}

Fields Recorder::ptz(const Fields &request)
{
    if (!validToken(field(request, "token")))
        return result("bad-token");
    PtzCommand command;
    command.channel = static_cast<int>(numberField(request, "channel"));
    command.command = static_cast<int>(numberField(request, "command"));
    command.stop = numberField(request, "stop") != 0;
    command.speed = static_cast<int>(numberField(request, "speed"));
    command.param1 = static_cast<int>(numberField(request, "param1"));
    command.param2 = static_cast<int>(numberField(request, "param2"));
    command.param3 = static_cast<int>(numberField(request, "param3"));
    // The request carries a channel number, not an index; the command is kept only for a channel
    // the recorder has.
    if (!hasChannelIndex(command.channel - m_config.startChannel))
        return result("no-channel");
    std::lock_guard<std::mutex> lock(m_stateLock);
    m_ptz.push_back(command);
    return result("ok");
}

std::string Recorder::checkStream(const Fields &request, int &channelIndex) const
{
    if (!validToken(field(request, "token")))
        return "bad-token";
    // Refusal comes after the token check, so a bad token is still reported as bad-token.
    if (m_refuseStreams)
        return "refused";
    // A missing channel defaults to -1, which with startChannel 1 becomes index -2 and is refused.
    channelIndex = static_cast<int>(numberField(request, "channel", -1)) - m_config.startChannel;
    if (!hasChannelIndex(channelIndex))
        return "no-channel";
    if (field(request, "cmd") != "live") {
        const long long begin = numberField(request, "begin");
        const long long end = numberField(request, "end");
        // The length limit comes before the recordings check, so an over-long download is too-long
        // even over empty hours; with the default 3 * 3600, begin 0 and end 10801 is refused.
        if (field(request, "cmd") == "download" && end - begin > m_config.maxDownloadSeconds)
            return "too-long";
        // An empty or reversed range, or one that no recording overlaps, has nothing to play.
        if (end <= begin || recordingsOf(channelIndex, begin, end).empty())
            return "no-recordings";
    }
    return "ok";
}

bool Recorder::hasChannelIndex(int channelIndex) const
{
    return channelIndex >= 0 && channelIndex < static_cast<int>(m_config.channelNames.size());
}

void Recorder::serveFind(TcpLink &link, const Fields &request)
{
    if (!holdSearch(link))
        return;
    // Counted before it goes: a client that holds the answer finds it counted.
    ++m_searchesAnswered;
    if (!link.send(textPacket(PacketType::Reply, find(request))))
        --m_searchesAnswered;
}

// False when the client hung up or the recorder stopped while the search was held.
bool Recorder::holdSearch(TcpLink &link)
{
    if (!m_searchUnanswered)
        return true;
    // m_searchesHeld counts the searches waiting at this moment.
    ++m_searchesHeld;
    bool open = true;
    while (open && m_searchUnanswered && !m_stopping) {
        Packet ignored;
        // Only a timeout keeps the hold: a closed link, an error or any packet from the client
        // ends it, and the search then goes unanswered.
        open = link.receive(ignored, static_cast<int>(StallSlice.count())) == ReadResult::TimedOut;
    }
    --m_searchesHeld;
    // When the fault is lifted the loop ends with open still true, and the search is answered.
    return open && !m_stopping;
}

Fields Recorder::find(const Fields &request) const
{
    if (!validToken(field(request, "token")))
        return result("bad-token");
    const int channelIndex = static_cast<int>(numberField(request, "channel", -1)) - m_config.startChannel;
    if (!hasChannelIndex(channelIndex))
        return result("no-channel");
    const long long begin = numberField(request, "begin");
    const long long end = numberField(request, "end");
    if (end <= begin)
        return result("bad-range");
    Fields reply = result("ok");
    int count = 0;
    for (const Recording &recording : continuousRecordingsOf(channelIndex)) {
        // Overlapping recordings are reported whole, not clipped: a recording from 1000 to 5000,
        // searched from 3000 to 9000, is sent as begin0=1000, end0=5000.
        if (recording.begin >= end || recording.end <= begin)
            continue;
        reply["begin" + std::to_string(count)] = std::to_string(recording.begin);
        reply["end" + std::to_string(count)] = std::to_string(recording.end);
        ++count;
    }
    reply["count"] = std::to_string(count);
    return reply;
}

// A channel's recordings as a recorder keeps them: one file while recording goes on, so
// entries that overlap or abut (across midnight too) are one recording.
std::vector<Recording> Recorder::continuousRecordingsOf(int channelIndex) const
{
    // All the channel's recordings, including those marked for every channel (-1).
    std::vector<Recording> own = recordingsOf(channelIndex, std::numeric_limits<long long>::min(),
                                              std::numeric_limits<long long>::max());
    std::sort(own.begin(), own.end(), [](const Recording &a, const Recording &b) { return a.begin < b.begin; });
    std::vector<Recording> merged;
    for (const Recording &recording : own) {
        // Sorted by start, an entry joins the last merged one when it begins at or before that
        // one's end: [0, 3600) and [3600, 7200) become [0, 7200), while [0, 3600) and [3601, 7200)
        // stay apart.
        if (!merged.empty() && recording.begin <= merged.back().end)
            merged.back().end = std::max(merged.back().end, recording.end);
        else
            merged.push_back(recording);
    }
    return merged;
}

std::vector<Recording> Recorder::recordingsOf(int channelIndex, long long begin, long long end) const
{
    std::vector<Recording> found;
    const int channel = channelIndex + m_config.startChannel;
    for (const Recording &recording : m_config.recordings)
        if ((recording.channel < 0 || recording.channel == channel) && recording.begin < end && recording.end > begin)
            found.push_back(recording);
    return found;
}

LiveSource &Recorder::source(int channelIndex, bool subStream)
{
    std::lock_guard<std::mutex> lock(m_sourceLock);
    // One source per channel and stream, made on first use and shared by every live viewer of it;
    // the map owns it, so the returned reference outlives the lock.
    auto &slot = m_sources[{ channelIndex, subStream }];
    if (!slot)
        slot = std::make_unique<LiveSource>(channelIndex + m_config.colourOffset,
                                            m_config.channelNames[static_cast<std::size_t>(channelIndex)],
                                            subStream ? m_config.subStream : m_config.mainStream);
    return *slot;
}

bool Recorder::sendVideo(TcpLink &link, const EncodedFrame &frame, uint64_t timeMs) const
{
    Packet packet;
    packet.type = PacketType::Video;
    packet.flags = frame.key ? KeyFrame : 0;
    packet.time = timeMs;
    packet.payload = frame.bytes;
    // The first 8 bytes stay as encoded and every later byte is replaced by noise; the generator
    // is per thread and seeded 7, so each thread's noise is the same sequence on every run.
    if (m_corrupt) {
        static thread_local std::minstd_rand noise { 7 };
        for (std::size_t i = 8; i < packet.payload.size(); ++i)
            packet.payload[i] = static_cast<uint8_t>(noise());
    }
    return link.send(packet);
}

void Recorder::serveLive(TcpLink &link, int channelIndex, bool subStream)
{
    LiveSource &live = source(channelIndex, subStream);
    const int fps = std::max(1, live.format().fps);
    // At 25 fps the period is 40000 µs, and each picture carries 320 audio samples.
    const auto period = std::chrono::microseconds(1000000 / fps);
    const int samplesPerFrame = SamplesPerSecond / fps;
    // The header goes before the viewer is counted, so a client that never gets it is not counted
    // as a viewer.
    if (!link.send(streamHeader()))
        return;
    ++m_liveViewers;
    const auto epoch = std::chrono::system_clock::now().time_since_epoch();
    // A steady-clock point standing for the wall-clock epoch: frame n is due at steadyAtEpoch + n
    // periods, so frame numbers match liveSample's while the waits run on the steady clock, which
    // wall-clock changes do not move.
    const auto steadyAtEpoch = Clock::now() - epoch;
    auto dueIndex = [&] { return static_cast<uint64_t>((Clock::now() - steadyAtEpoch) / period); };
    uint64_t index = dueIndex();
    bool waitingForKey = true;
    // A viewer starts on a key picture; until one comes, pictures are skipped and counted.
    live.requestKeyFrame();
    while (!m_stopping) {
        std::this_thread::sleep_until(steadyAtEpoch + period * index);
        if (!waitWhileStalled())
            break;
        if (dueIndex() > index + 3) { // fell behind: catch up and restart from an IDR picture
            const uint64_t due = dueIndex();
            // Every frame jumped over counts as skipped: at index 100 with 110 due, 10 are added.
            m_livePicturesSkipped += static_cast<int>(due - index);
            index = due;
            waitingForKey = true;
            live.requestKeyFrame();
        }
        const auto frame = live.frameAt(index);
        const uint64_t timeMs = static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(period * index).count());
        // A missing picture, or any before the first key picture, is not sent but counted as
        // skipped; its sound still goes.
        if (frame && (frame->key || !waitingForKey)) {
            waitingForKey = false;
            if (!sendVideo(link, *frame, timeMs))
                break;
        } else {
            ++m_livePicturesSkipped;
        }
        Packet sound;
        sound.type = PacketType::Audio;
        sound.time = timeMs;
        // Sound samples are numbered from the frame index, so audio stays aligned with the
        // pictures even across skips.
        sound.payload = toneBlock(channelIndex, index * static_cast<uint64_t>(samplesPerFrame), samplesPerFrame);
        if (!link.send(sound))
            break;
        ++index;
    }
    --m_liveViewers;
}

bool Recorder::applyControls(TcpLink &link, PlaybackClock &clock)
{
    for (;;) {
        Packet packet;
        // A zero timeout only drains what is already waiting; the first timeout means nothing is
        // left.
        const ReadResult read = link.receive(packet, 0);
        if (read == ReadResult::TimedOut)
            return true;
        if (read != ReadResult::Ok)
            return false;
        if (packet.type != PacketType::Control)
            continue;
        const Fields control = parseFields(packet.payload);
        const std::string op = field(control, "op");
        // The value comes from time for seek, level for speed and on for any other op: {op=speed,
        // level=2} applies speed 2.
        const long long value = op == "seek" ? numberField(control, "time")
                                             : numberField(control, op == "speed" ? "level" : "on");
        const std::string entry = clock.apply(op, value);
        std::lock_guard<std::mutex> lock(m_stateLock);
        // Each applied control's entry is kept for playbackControls().
        m_controls.push_back(entry);
    }
}

// Seconds of [begin, end) that the channel has recordings for.
long long Recorder::recordedSeconds(int channelIndex, long long begin, long long end) const
{
    long long covered = 0;
    for (const Recording &recording : continuousRecordingsOf(channelIndex))
        covered += std::max(0LL, std::min(end, recording.end) - std::max(begin, recording.begin));
    return covered;
}

// A download is a playback sent as fast as it is encoded, without sound or controls.
void Recorder::servePlayback(TcpLink &link, int channelIndex, long long begin, long long end, bool paced)
{
    // Playback and download are always encoded in the sub-stream format, with a fresh encoder for
    // each connection.
    const StreamFormat format = m_config.subStream;
    const int fps = std::max(1, format.fps);
    const auto period = std::chrono::microseconds(1000000 / fps);
    const int samplesPerFrame = SamplesPerSecond / fps;
    PlaybackClock clock(recordingsOf(channelIndex, begin, end), begin, end, fps);
    VideoEncoder encoder(format);
    const ChannelPicture picture(channelIndex + m_config.colourOffset, m_config.channelNames[static_cast<std::size_t>(channelIndex)]);
    // An encoder that failed to open ends the stream before any header.
    if (!encoder.isValid() || !link.send(streamHeader()))
        return;
    ++m_playbackViewers;
    // due moves on a period every pass, paused or not, so paced playback wakes once a period and
    // keeps reading controls while paused.
    auto due = Clock::now();
    uint64_t frames = 0;
    bool forceKey = true;
    while (!m_stopping && !clock.ended()) {
        if (paced)
            std::this_thread::sleep_until(due);
        due += period;
        // Controls are read only when paced, so a download ignores any the client sends.
        if (!waitWhileStalled() || (paced && !applyControls(link, clock)))
            break;
        if (clock.paused())
            continue;
        // The picture and its packets are stamped with the clock's time before advance() moves it
        // on.
        const long long before = clock.nowMs();
        picture.paint(encoder.picture(), frames, clockText(clock.nowMs() / 1000));
        EncodedFrame frame;
        // An encode that yields no bytes sends nothing and the loop goes on; only a failed send
        // ends the stream.
        if (encoder.encode(forceKey, frame.bytes, frame.key) && !sendVideo(link, frame, static_cast<uint64_t>(before)))
            break;
        // Only the first picture is forced to be a key picture; later ones follow the encoder's
        // own interval.
        forceKey = false;
        if (clock.sound()) {
            Packet sound;
            sound.type = PacketType::Audio;
            sound.time = static_cast<uint64_t>(before);
            sound.payload = toneBlock(channelIndex, frames * static_cast<uint64_t>(samplesPerFrame), samplesPerFrame);
            if (!link.send(sound))
                break;
        }
        // frames counts painted pictures, so picture content and tone carry on across pauses and
        // seeks.
        ++frames;
        clock.advance();
    }
    if (clock.ended() && !m_stopping) {
        Packet endMark;
        endMark.type = PacketType::End;
        endMark.time = static_cast<uint64_t>(clock.nowMs());
        link.send(endMark);
        // Stay until the client hangs up, so the end mark is read before the connection closes.
        Packet ignored;
        while (!m_stopping && link.receive(ignored, 200) != ReadResult::Closed) {
        }
    }
    --m_playbackViewers;
}

} // namespace NorvaleSim
