// An emulated network video recorder on one loopback address and port, speaking the
// recorder protocol (docs/recorder-protocol.md): logins, live streams of every channel in
// a main and a sub format, playback of recorded hours, the search for recordings, PTZ, and
// faults on demand.
#pragma once

#include "LiveSource.h"
#include "RecorderConfig.h"
#include "Wire.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace NorvaleWire {
class TcpLink;
}

namespace NorvaleSim {

class PlaybackClock;

class Recorder
{
public:
    explicit Recorder(RecorderConfig config);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    bool start();
    void stop();
    const RecorderConfig &config() const { return m_config; }
    uint16_t port() const { return m_port; }

    // Faults.
    void dropConnections();          // every open connection is cut; logins stay valid
    // Off: nothing listens and connections are cut. On: listens again on the same port;
    // false when the port cannot be had again.
    bool setReachable(bool reachable);
    void setStalled(bool stalled);   // replies and streams hold still, connections stay open
    void setCorrupt(bool corrupt);   // video payloads arrive scrambled
    void setRefuseStreams(bool refuse);
    // Searches for recordings are held without a reply, their connections open, until the
    // fault is lifted (then they are answered), the client hangs up or the recorder stops.
    // Live and playback go on as before.
    void setSearchUnanswered(bool unanswered);
    void unlockUser(const std::string &user);

    // What the recorder has seen.
    std::vector<PtzCommand> ptzCommands() const;
    std::vector<std::string> playbackControls() const;
    int sessions() const;
    int liveViewers() const { return m_liveViewers.load(); }
    int playbackViewers() const { return m_playbackViewers.load(); }
    // Live pictures due that no viewer got, because the recorder fell behind (a busy
    // machine) or a viewer waited for a key picture, counted over all live viewers.
    int livePicturesSkipped() const { return m_livePicturesSkipped.load(); }
    int searchesAnswered() const { return m_searchesAnswered.load(); }
    int searchesHeld() const { return m_searchesHeld.load(); }
    Colour channelColour(int channel) const;
    // `frames` pictures of a channel's live stream from the frame due now, encoded as a
    // viewer would get them (an elementary H.264 stream), for decoding elsewhere; empty
    // for a channel the recorder does not have.
    std::vector<uint8_t> liveSample(int channel, bool subStream, int frames) const;

private:
    struct Connection
    {
        std::shared_ptr<NorvaleWire::TcpLink> link;
        std::thread thread;
        std::atomic<bool> done { false };
    };

    bool listen();
    void closeListener();
    void acceptLoop();
    void reapConnections(bool all);
    void serve(const std::shared_ptr<Connection> &connection);
    bool waitWhileStalled() const;
    NorvaleWire::Fields login(const NorvaleWire::Fields &request);
    NorvaleWire::Fields ptz(const NorvaleWire::Fields &request);
    void serveFind(NorvaleWire::TcpLink &link, const NorvaleWire::Fields &request);
    bool holdSearch(NorvaleWire::TcpLink &link);
    NorvaleWire::Fields find(const NorvaleWire::Fields &request) const;
    bool hasChannelIndex(int channelIndex) const;
    std::string checkStream(const NorvaleWire::Fields &request, int &channelIndex) const;
    bool validToken(const std::string &token) const;
    void serveLive(NorvaleWire::TcpLink &link, int channelIndex, bool subStream);
    void servePlayback(NorvaleWire::TcpLink &link, int channelIndex, long long begin, long long end, bool paced);
    long long recordedSeconds(int channelIndex, long long begin, long long end) const;
    bool sendVideo(NorvaleWire::TcpLink &link, const EncodedFrame &frame, uint64_t timeMs) const;
    bool applyControls(NorvaleWire::TcpLink &link, PlaybackClock &clock);
    std::vector<Recording> recordingsOf(int channel, long long begin, long long end) const;
    std::vector<Recording> continuousRecordingsOf(int channelIndex) const;
    LiveSource &source(int channelIndex, bool subStream);

    const RecorderConfig m_config;
    std::atomic<uint16_t> m_port { 0 };
    std::atomic<bool> m_stopping { false };
    std::atomic<bool> m_stalled { false };
    std::atomic<bool> m_corrupt { false };
    std::atomic<bool> m_refuseStreams { false };
    std::atomic<int> m_liveViewers { 0 };
    std::atomic<int> m_playbackViewers { 0 };
    std::atomic<int> m_livePicturesSkipped { 0 };
    std::atomic<bool> m_searchUnanswered { false };
    std::atomic<int> m_searchesAnswered { 0 };
    std::atomic<int> m_searchesHeld { 0 };

    std::mutex m_listenLock;
    int m_listenFd = -1;
    std::atomic<bool> m_acceptStop { false };
    std::thread m_acceptThread;

    std::mutex m_connectionLock;
    std::list<std::shared_ptr<Connection>> m_connections;

    mutable std::mutex m_stateLock;
    std::map<std::string, std::string> m_sessions; // token -> user
    std::map<std::string, int> m_failures;
    std::set<std::string> m_locked;
    std::vector<PtzCommand> m_ptz;
    std::vector<std::string> m_controls;
    uint64_t m_tokenCounter = 0;

    std::mutex m_sourceLock;
    std::map<std::pair<int, bool>, std::unique_ptr<LiveSource>> m_sources;
};

} // namespace NorvaleSim
