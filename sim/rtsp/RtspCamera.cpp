#include "RtspCamera.h"

#include "EncodedLoop.h"
#include "RtspFeed.h"
#include "UnwatchedThreads.h"

#include <gst/rtsp-server/rtsp-server.h>

#include <algorithm>
#include <future>
#include <mutex>

namespace NorvaleSim {

namespace {

constexpr const char *kRole = "viewer";
// Long enough that the loop's repeats go unnoticed, short enough to encode at once.
constexpr int kLoopSeconds = 2;

void initGStreamer()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

// The encoder and payloader of a sound codec, as its second payload.
std::string soundCoding(RtspSoundConfig::Codec codec)
{
    switch (codec) {
    case RtspSoundConfig::Codec::Pcma: return "alawenc ! rtppcmapay name=pay1";
    case RtspSoundConfig::Codec::Pcmu: return "mulawenc ! rtppcmupay name=pay1";
    case RtspSoundConfig::Codec::Aac: return "voaacenc ! rtpmp4gpay name=pay1 pt=97";
    case RtspSoundConfig::Codec::None: break;
    }
    return {};
}

std::string soundBranch(const RtspSoundConfig &sound)
{
    if (sound.codec == RtspSoundConfig::Codec::None)
        return {};
    return " audiotestsrc is-live=true wave=sine ! audioconvert ! audio/x-raw,format=S16LE,rate="
        + std::to_string(sound.sampleRate) + ",channels=" + std::to_string(sound.channels) + " ! "
        + soundCoding(sound.codec);
}

std::string launchLine(const RtspStreamConfig &stream)
{
    const StreamFormat &format = stream.format;
    // A live source pushing whole pictures as they fall due; old ones are dropped rather
    // than queued when nobody reads (before PLAY, or while a viewer stalls).
    return "( appsrc name=src is-live=true do-timestamp=true format=time leaky-type=downstream max-bytes=8000000 "
           "caps=\"video/x-h264,stream-format=byte-stream,alignment=au,width="
        + std::to_string(format.width) + ",height=" + std::to_string(format.height)
        + ",framerate=" + std::to_string(std::max(1, format.fps))
        + "/1\" ! rtph264pay name=pay0 pt=96 config-interval=-1" + soundBranch(stream.sound) + " )";
}

// What a factory's medias are fed from: GStreamer configures them on its own threads,
// the feed runs on the camera's.
struct FeedOrigin
{
    std::shared_ptr<EncodedLoop> loop;
    GMainContext *context;
};

void onMediaConfigure(GstRTSPMediaFactory *, GstRTSPMedia *media, gpointer origin)
{
    const auto *from = static_cast<FeedOrigin *>(origin);
    GstElement *element = gst_rtsp_media_get_element(media);
    UnwatchedThreads::coverPipeline(element);
    gst_object_unref(element);
    RtspFeed::attach(media, from->loop, from->context);
}

void releaseOrigin(gpointer origin, GClosure *)
{
    auto *from = static_cast<FeedOrigin *>(origin);
    g_main_context_unref(from->context);
    delete from;
}

GstRTSPFilterResult removeClient(GstRTSPServer *, GstRTSPClient *, gpointer)
{
    return GST_RTSP_FILTER_REMOVE;
}

GstRTSPFilterResult countClient(GstRTSPServer *, GstRTSPClient *, gpointer count)
{
    ++*static_cast<int *>(count);
    return GST_RTSP_FILTER_KEEP;
}

GstRTSPFilterResult removeSession(GstRTSPSessionPool *, GstRTSPSession *, gpointer)
{
    return GST_RTSP_FILTER_REMOVE;
}

gboolean runWork(gpointer work)
{
    (*static_cast<std::function<void()> *>(work))();
    return G_SOURCE_REMOVE;
}

} // namespace

RtspCamera::RtspCamera(RtspCameraConfig config) : m_config(std::move(config))
{
    initGStreamer();
    for (const RtspStreamConfig &stream : m_config.streams)
        m_loops.push_back(std::make_shared<EncodedLoop>(stream.channelIndex, stream.name, stream.format, kLoopSeconds));
}

RtspCamera::~RtspCamera()
{
    stop();
}

bool RtspCamera::start()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_mainLoop)
        return true;
    if (!listen())
        return false;
    m_mainLoop = g_main_loop_new(m_context, FALSE);
    m_thread = std::thread([this] { serve(); });
    return true;
}

void RtspCamera::stop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    teardown();
}

bool RtspCamera::isListening() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_mainLoop != nullptr;
}

std::string RtspCamera::errorString() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_error;
}

std::string RtspCamera::url(std::size_t stream) const
{
    if (stream >= m_config.streams.size())
        return {};
    return "rtsp://" + m_config.user + ':' + m_config.password + '@' + m_config.address + ':'
        + std::to_string(port() ? port() : m_config.port) + m_config.streams[stream].path;
}

GstRTSPMountPoints *RtspCamera::createMounts() const
{
    GstRTSPMountPoints *mounts = gst_rtsp_mount_points_new();
    for (std::size_t i = 0; i < m_config.streams.size(); ++i) {
        GstRTSPMediaFactory *factory = gst_rtsp_media_factory_new();
        gst_rtsp_media_factory_set_launch(factory, launchLine(m_config.streams[i]).c_str());
        if (m_config.streams[i].udpOnly)
            gst_rtsp_media_factory_set_protocols(factory, GST_RTSP_LOWER_TRANS_UDP);
        // The tone's source says it can seek, so the media would take a PLAY from the
        // start as a seek, which the pictures' live source refuses (503); a camera seeks
        // nothing, and this mode tells the server so.
        if (m_config.streams[i].sound.codec != RtspSoundConfig::Codec::None)
            gst_rtsp_media_factory_set_publish_clock_mode(factory, GST_RTSP_PUBLISH_CLOCK_MODE_CLOCK_AND_OFFSET);
        // One pipeline per stream, however many watch it: the camera encodes and paces once.
        // Not where only UDP is served: a viewer asking for TCP first leaves the shared
        // pipeline being torn down as it asks again for UDP, which the server then refuses
        // (503), as no camera does.
        gst_rtsp_media_factory_set_shared(factory, !m_config.streams[i].udpOnly);
        gst_rtsp_media_factory_add_role(factory, kRole, GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                        GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE, nullptr);
        g_signal_connect_data(factory, "media-configure", G_CALLBACK(onMediaConfigure),
                              new FeedOrigin{m_loops[i], g_main_context_ref(m_context)}, releaseOrigin,
                              GConnectFlags(0));
        gst_rtsp_mount_points_add_factory(mounts, m_config.streams[i].path.c_str(), factory);
    }
    return mounts;
}

GstRTSPAuth *RtspCamera::createAuth() const
{
    GstRTSPAuth *auth = gst_rtsp_auth_new();
    gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
    GstRTSPToken *token = gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, kRole, nullptr);
    gst_rtsp_auth_add_digest(auth, m_config.user.c_str(), m_config.password.c_str(), token);
    gst_rtsp_token_unref(token);
    return auth;
}

// A restart takes the port the first start had, as a camera keeps its own.
bool RtspCamera::listen()
{
    m_context = g_main_context_new();
    m_server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(m_server, m_config.address.c_str());
    gst_rtsp_server_set_service(m_server, std::to_string(port() ? port() : m_config.port).c_str());
    GstRTSPMountPoints *mounts = createMounts();
    gst_rtsp_server_set_mount_points(m_server, mounts);
    g_object_unref(mounts);
    GstRTSPAuth *auth = createAuth();
    gst_rtsp_server_set_auth(m_server, auth);
    g_object_unref(auth);
    GstRTSPThreadPool *clients = UnwatchedThreads::newClientPool();
    gst_rtsp_server_set_thread_pool(m_server, clients);
    g_object_unref(clients);
    GError *error = nullptr;
    m_listener = gst_rtsp_server_create_source(m_server, nullptr, &error);
    if (!m_listener) {
        m_error = error ? error->message : "could not listen";
        g_clear_error(&error);
        g_clear_object(&m_server);
        g_main_context_unref(m_context);
        m_context = nullptr;
        return false;
    }
    m_port = static_cast<uint16_t>(gst_rtsp_server_get_bound_port(m_server));
    g_source_attach(m_listener, m_context);
    m_error.clear();
    return true;
}

// The listener and every feed's timer run here; GStreamer's thread pool serves the clients
// and runs the medias.
void RtspCamera::serve()
{
    UnwatchedThreads::thisThread();
    g_main_context_push_thread_default(m_context);
    g_main_loop_run(m_mainLoop);
    g_main_context_pop_thread_default(m_context);
}

void RtspCamera::teardown()
{
    if (!m_mainLoop)
        return;
    inServerThread([this] {
        gst_rtsp_server_client_filter(m_server, removeClient, nullptr);
        GstRTSPSessionPool *sessions = gst_rtsp_server_get_session_pool(m_server);
        g_list_free(gst_rtsp_session_pool_filter(sessions, removeSession, nullptr));
        g_object_unref(sessions);
        g_source_destroy(m_listener);
    });
    g_main_loop_quit(m_mainLoop);
    m_thread.join();
    g_source_unref(m_listener);
    m_listener = nullptr;
    g_clear_object(&m_server);
    g_main_loop_unref(m_mainLoop);
    m_mainLoop = nullptr;
    g_main_context_unref(m_context);
    m_context = nullptr;
}

void RtspCamera::dropConnections()
{
    std::lock_guard<std::mutex> lock(m_lock);
    inServerThread([this] { gst_rtsp_server_client_filter(m_server, removeClient, nullptr); });
}

int RtspCamera::viewers()
{
    std::lock_guard<std::mutex> lock(m_lock);
    int count = 0;
    inServerThread([this, &count] { g_list_free(gst_rtsp_server_client_filter(m_server, countClient, &count)); });
    return count;
}

bool RtspCamera::inServerThread(const std::function<void()> &work)
{
    if (!m_mainLoop)
        return false;
    std::promise<void> done;
    const std::function<void()> task = [&work, &done] {
        work();
        done.set_value();
    };
    g_main_context_invoke(m_context, runWork, const_cast<std::function<void()> *>(&task));
    done.get_future().wait();
    return true;
}

} // namespace NorvaleSim
