#include "RtspMountPoints.h"

#include <string>

namespace NorvaleSim {

GstRTSPMountPoints *RtspMountPoints::create()
{
    return GST_RTSP_MOUNT_POINTS(g_object_new(type(), nullptr));
}

GType RtspMountPoints::type()
{
    static const GType registered = g_type_register_static_simple(
        GST_TYPE_RTSP_MOUNT_POINTS, "NorvaleRtspMountPoints", sizeof(GstRTSPMountPointsClass), &initClass,
        sizeof(GstRTSPMountPoints), nullptr, GTypeFlags(0));
    return registered;
}

void RtspMountPoints::initClass(gpointer mountPointsClass, gpointer)
{
    static_cast<GstRTSPMountPointsClass *>(mountPointsClass)->make_path = &makePath;
}

// A client names a media's streams by appending to the address it asked for, and the media
// as a whole by appending "/", query included (".../realmonitor?channel=1&subtype=0/stream=0",
// "...&subtype=0/"). A query never ends with "/": that one closes the path.
gchar *RtspMountPoints::makePath(GstRTSPMountPoints *, const GstRTSPUrl *url)
{
    if (!url->abspath)
        return nullptr;
    if (!url->query || !*url->query)
        return g_strdup(url->abspath);
    std::string query(url->query);
    if (query.back() == '/')
        query.pop_back();
    return g_strdup_printf("%s?%s", url->abspath, query.c_str());
}

} // namespace NorvaleSim
