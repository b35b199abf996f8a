// Mount points for addresses with a query: a Dahua-style camera serves its main and sub
// stream under one path ("/cam/realmonitor?channel=1&subtype=0" and "...&subtype=1"), and
// a client's request for the whole media appends "/" after the query, which GStreamer's
// own mount points take for part of it (and refuse PLAY with 460).
#pragma once

#include <gst/rtsp-server/rtsp-mount-points.h>

namespace NorvaleSim {

class RtspMountPoints
{
public:
    // A new, empty set (a full reference).
    static GstRTSPMountPoints *create();

private:
    static GType type();
    static void initClass(gpointer mountPointsClass, gpointer);
    static gchar *makePath(GstRTSPMountPoints *, const GstRTSPUrl *url);
};

} // namespace NorvaleSim
