// The emulated camera's threads kept out of the thread sanitizer's view. A test may run
// the camera inside the test's process, beside the program's code, and the two share no
// memory: they meet only on loopback sockets. GStreamer's threads hand their buffers over under GLib's
// locks, which the sanitizer cannot see in a GLib not built for it, so everything the
// camera's threads do would read as races, and could not be told from the program's own.
// In the thread-sanitizer build the accesses of those threads are not recorded; in every
// other build all of this is nothing.
#pragma once

#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-thread-pool.h>

namespace NorvaleSim {

class UnwatchedThreads
{
public:
    // This thread, from here on to its end.
    static void thisThread();
    // Every streaming thread of the pipeline the element lives in, from its start on.
    static void coverPipeline(GstElement *element);
    // A pool whose threads serve the camera's clients unwatched.
    static GstRTSPThreadPool *newClientPool();
};

} // namespace NorvaleSim
