#include "UnwatchedThreads.h"

#if defined(__SANITIZE_THREAD__)
#define NORVALE_SIM_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NORVALE_SIM_TSAN 1
#endif
#endif

#ifdef NORVALE_SIM_TSAN
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

namespace NorvaleSim {

namespace {

struct UnwatchedPool
{
    GstRTSPThreadPool parent;
};

struct UnwatchedPoolClass
{
    GstRTSPThreadPoolClass parentClass;
};

G_DEFINE_TYPE(UnwatchedPool, unwatched_pool, GST_TYPE_RTSP_THREAD_POOL)

void enterPoolThread(GstRTSPThreadPool *, GstRTSPThread *)
{
    UnwatchedThreads::thisThread();
}

void unwatched_pool_class_init(UnwatchedPoolClass *poolClass)
{
    poolClass->parentClass.thread_enter = enterPoolThread;
}

void unwatched_pool_init(UnwatchedPool *) {}

// Posted by each streaming thread itself as its task starts. (Its end is not a sure
// sign: a pipeline being torn down no longer passes messages on.)
GstBusSyncReply onStreamStatus(GstBus *, GstMessage *message, gpointer)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_STREAM_STATUS) {
        GstStreamStatusType type = GST_STREAM_STATUS_TYPE_CREATE;
        gst_message_parse_stream_status(message, &type, nullptr);
        if (type == GST_STREAM_STATUS_TYPE_ENTER)
            UnwatchedThreads::thisThread();
    }
    return GST_BUS_PASS;
}

// Ends with the thread: the sanitizer wants every look-away ended before that.
class LookingAway
{
public:
    LookingAway()
    {
#ifdef NORVALE_SIM_TSAN
        __tsan_ignore_thread_begin();
#endif
    }
    ~LookingAway()
    {
#ifdef NORVALE_SIM_TSAN
        __tsan_ignore_thread_end();
#endif
    }
    LookingAway(const LookingAway &) = delete;
    LookingAway &operator=(const LookingAway &) = delete;
};

} // namespace

void UnwatchedThreads::thisThread()
{
    thread_local const LookingAway lookingAway;
}

// The bus of the pipeline itself: a bin's children post on a bus of the bin's, whose own
// handler hands their messages up, on the posting thread, to the pipeline's.
void UnwatchedThreads::coverPipeline(GstElement *element)
{
    auto *top = static_cast<GstObject *>(gst_object_ref(element));
    while (GstObject *parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    GstBus *bus = gst_element_get_bus(GST_ELEMENT(top));
    gst_object_unref(top);
    if (!bus)
        return;
    gst_bus_set_sync_handler(bus, onStreamStatus, nullptr, nullptr);
    gst_object_unref(bus);
}

GstRTSPThreadPool *UnwatchedThreads::newClientPool()
{
    return GST_RTSP_THREAD_POOL(g_object_new(unwatched_pool_get_type(), nullptr));
}

} // namespace NorvaleSim
