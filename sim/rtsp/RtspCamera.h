// An emulated IP camera on one loopback address and port: GStreamer's RTSP server
// publishes each configured stream (H.264 of the recorder emulator's moving picture)
// under its path, to the one user it knows, by digest authentication. It listens and
// paces its streams on a thread and main context of its own, so nothing of it waits on
// the caller's event loop (nor runs on it).
#pragma once

#include "RtspCameraConfig.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// GLib's and GStreamer's headers stay out of this one: Qt code includes it, and GLib
// names a member "signals".
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _GSource GSource;
typedef struct _GstRTSPAuth GstRTSPAuth;
typedef struct _GstRTSPMountPoints GstRTSPMountPoints;
typedef struct _GstRTSPServer GstRTSPServer;

namespace NorvaleSim {

class EncodedLoop;

class RtspCamera
{
public:
    explicit RtspCamera(RtspCameraConfig config);
    ~RtspCamera();
    RtspCamera(const RtspCamera &) = delete;
    RtspCamera &operator=(const RtspCamera &) = delete;

    // Listens on the configured address and port (again, after stop()); false when they
    // cannot be had, with the reason in errorString().
    bool start();
    // Stops listening and cuts every viewer.
    void stop();
    bool isListening() const;
    uint16_t port() const { return m_port.load(); }
    const RtspCameraConfig &config() const { return m_config; }
    std::string errorString() const;
    // The address of a stream with the camera's user and password, as a record holds it.
    std::string url(std::size_t stream) const;

    // Cuts every open connection; the camera goes on listening.
    void dropConnections();
    // Clients connected now.
    int viewers();

private:
    GstRTSPMountPoints *createMounts() const;
    GstRTSPAuth *createAuth() const;
    bool listen();
    void serve();
    void teardown();
    // Runs `work` on the server's thread and waits for it; false when the server is down.
    bool inServerThread(const std::function<void()> &work);

    const RtspCameraConfig m_config;
    std::vector<std::shared_ptr<EncodedLoop>> m_loops;
    std::atomic<uint16_t> m_port { 0 };

    mutable std::mutex m_lock; // start, stop and the calls into the running server
    std::string m_error;
    GMainContext *m_context = nullptr;
    GMainLoop *m_mainLoop = nullptr;
    GstRTSPServer *m_server = nullptr;
    GSource *m_listener = nullptr;
    std::thread m_thread;
};

} // namespace NorvaleSim
