/*
 * Describes, for each listed record kind, the SQL pieces that ListFilter, PageRequest and
 * RecordQuery assemble into queries. These are the joined tables, the selected columns with their
 * JSON names, the columns each filter uses, the sortable names and the default order. Each make
 * function fills one ListSource, using shared helpers for the enterprise join and the heartbeat
 * columns. of() builds every kind once and hands out references. Every kind's FROM clause exposes
 * the organization table as o, because the scope condition is written against o.path.
 */
#include "ListSource.h"

namespace {

// Sets only the fields every kind needs. The filter columns stay empty, so a kind offers a filter
// only after its maker sets that column.
ListSource source(const QString &what, const QString &idKey, const QString &from, const QString &keyColumn)
{
    ListSource s;
    s.what = what;
    s.idKey = idKey;
    s.from = from;
    s.keyColumn = keyColumn;
    return s;
}

// Records that belong to an enterprise take its organization, id and category.
void joinEnterprise(ListSource &s, const QString &enterpriseIdColumn)
{
    // Adds the organization join as alias o, which the scope condition needs, and turns on the
    // entId and category filters.
    s.from += QStringLiteral(" JOIN enterprise e ON e.id = %1 JOIN organize o ON o.orgId = e.organizeId")
                  .arg(enterpriseIdColumn);
    s.enterpriseColumn = QStringLiteral("e.id");
    s.categoryColumn = QStringLiteral("e.category");
}

void heartbeatOf(ListSource &s, const QString &alias)
{
    // Turns on the onLine filter. The alias must name a table in from that holds lastHeart and
    // heartTime.
    s.heartColumn = alias + QStringLiteral(".lastHeart");
    s.heartTimeColumn = alias + QStringLiteral(".heartTime");
}

ListSource makeDevices()
{
    ListSource s = source(QStringLiteral("视频服务器"), QStringLiteral("nvrId"), QStringLiteral("nvr n"),
                          QStringLiteral("n.nvrId"));
    joinEnterprise(s, QStringLiteral("n.enterpriseId"));
    heartbeatOf(s, QStringLiteral("n"));
    // The AS names become the JSON keys of each row. channelCount counts the recorder's cameras
    // with a subquery run for each row.
    s.columns = QStringLiteral(
        "n.nvrId AS nvrId, n.name AS name, n.sn AS sn, e.id AS enterpriseId, e.name AS enterpriseName, "
        "e.code AS enterpriseCode, n.ip AS ip, n.port AS port, n.rtspPort AS rtspPort, n.nvrType AS nvrType, "
        "n.username AS username, n.password AS password, n.lastHeart AS lastHeart, n.heartTime AS heartTime, "
        "n.createUserName AS createUserName, n.createDate AS createDate, n.loginMessage AS loginMessage, "
        "(SELECT COUNT(*) FROM camera c WHERE c.nvrId = n.nvrId) AS channelCount");
    s.nvrTypeColumn = QStringLiteral("n.nvrType");
    s.keywordColumns = {"n.name", "n.sn", "n.ip", "e.name", "e.code"};
    // The first name of each pair is what page.sidx may give, matched without regard to case; the
    // second is the SQL placed into ORDER BY.
    s.sortColumns = {{"EnterpriseId", "e.id"}, {"NvrId", "n.nvrId"}, {"Name", "n.name"}, {"Ip", "n.ip"},
                     {"NvrType", "n.nvrType"}, {"LastHeart", "n.lastHeart"}, {"CreateDate", "n.createDate"}};
    s.defaultSort = QStringLiteral("e.id, n.nvrId");
    return s;
}

// A camera's online state and login data are its recorder's.
ListSource makeChannels()
{
    // The recorder join comes first because joinEnterprise's join reads n.enterpriseId.
    ListSource s = source(QStringLiteral("通道"), QStringLiteral("cameraId"),
                          QStringLiteral("camera c JOIN nvr n ON n.nvrId = c.nvrId"), QStringLiteral("c.cameraId"));
    joinEnterprise(s, QStringLiteral("n.enterpriseId"));
    heartbeatOf(s, QStringLiteral("n"));
    s.columns = QStringLiteral(
        "c.cameraId AS cameraId, c.nvrId AS nvrId, c.channel AS channel, c.channelName AS channelName, "
        "n.name AS nvrName, e.id AS enterpriseId, e.name AS enterpriseName, n.nvrType AS nvrType, n.ip AS ip, "
        "n.port AS port, n.rtspPort AS rtspPort, n.username AS username, n.password AS password, "
        "n.lastHeart AS lastHeart, n.heartTime AS heartTime, COALESCE(c.mainStream, '') AS mainStream, "
        "COALESCE(c.subStream, '') AS subStream");
    s.nvrTypeColumn = QStringLiteral("n.nvrType");
    s.keywordColumns = {"c.channelName", "n.ip", "n.name", "e.name"};
    s.sortColumns = {{"EnterpriseId", "e.id"}, {"NvrId", "c.nvrId"}, {"Channel", "c.channel"},
                     {"ChannelName", "c.channelName"}, {"CameraId", "c.cameraId"}};
    s.defaultSort = QStringLiteral("e.id, c.nvrId, c.channel");
    return s;
}

ListSource makeDeviceChannels()
{
    ListSource s = makeChannels();
    // Same rows as the channel list, but setting nvrColumn makes nvrId a required filter. The list
    // then holds one recorder's channels, ordered by channel number.
    s.nvrColumn = QStringLiteral("c.nvrId");
    s.defaultSort = QStringLiteral("c.channel");
    return s;
}

ListSource makeOrgCameras()
{
    ListSource s = source(QStringLiteral("监管摄像头"), QStringLiteral("cameraId"),
                          QStringLiteral("orgcamera oc JOIN organize o ON o.orgId = oc.organizeId"),
                          QStringLiteral("oc.cameraId"));
    // Supervision cameras belong to an organization directly, with no enterprise, so entId and
    // category are not offered. Their heartbeat and login data are their own rather than a
    // recorder's.
    heartbeatOf(s, QStringLiteral("oc"));
    s.columns = QStringLiteral(
        "oc.cameraId AS cameraId, oc.organizeId AS organizeId, o.orgName AS organizeName, oc.channel AS channel, "
        "oc.channelName AS channelName, oc.mainStream AS mainStream, oc.subStream AS subStream, oc.ip AS ip, "
        "oc.port AS port, oc.rtspPort AS rtspPort, oc.nvrType AS nvrType, oc.username AS username, "
        "oc.password AS password, oc.lastHeart AS lastHeart, oc.heartTime AS heartTime, oc.createDate AS createDate");
    s.nvrTypeColumn = QStringLiteral("oc.nvrType");
    s.keywordColumns = {"oc.channelName", "oc.ip", "o.orgName"};
    s.sortColumns = {{"CreateDate", "oc.createDate"}, {"ChannelName", "oc.channelName"},
                     {"CameraId", "oc.cameraId"}, {"OrganizeId", "oc.organizeId"}, {"Ip", "oc.ip"}};
    // Newest first. keyColumn is still added after this order to break ties.
    s.defaultSort = QStringLiteral("oc.createDate DESC");
    return s;
}

ListSource makeSoundBoxes()
{
    ListSource s = source(QStringLiteral("音箱"), QStringLiteral("id"), QStringLiteral("sound s"), QStringLiteral("s.id"));
    joinEnterprise(s, QStringLiteral("s.enterpriseId"));
    heartbeatOf(s, QStringLiteral("s"));
    // `nvrId` carries the sound box's own id: the sound box page keys its rows by it.
    s.columns = QStringLiteral(
        "s.id AS id, s.id AS nvrId, e.id AS enterpriseId, e.name AS enterpriseName, s.name AS name, s.ip AS ip, "
        "s.lastHeart AS lastHeart, s.heartTime AS heartTime, s.createDate AS createDate");
    // There is no nvrTypeColumn, so the nvrType key is ignored for sound boxes.
    s.keywordColumns = {"s.name", "s.ip", "e.name"};
    s.sortColumns = {{"EnterpriseId", "e.id"}, {"Name", "s.name"}, {"Ip", "s.ip"}, {"CreateDate", "s.createDate"}};
    s.defaultSort = QStringLiteral("e.id");
    return s;
}

ListSource makeEnterprises()
{
    ListSource s = source(QStringLiteral("企业"), QStringLiteral("id"),
                          QStringLiteral("enterprise e JOIN organize o ON o.orgId = e.organizeId"),
                          QStringLiteral("e.id"));
    s.columns = QStringLiteral(
        "e.id AS id, e.code AS code, e.name AS name, e.category AS category, e.organizeId AS organizeId, "
        "o.orgName AS organizeName");
    // Enterprises are filtered by the organizeId key rather than the default orgId. They have no
    // heartbeat, so onLine is ignored.
    s.orgKey = QStringLiteral("organizeId");
    s.categoryColumn = QStringLiteral("e.category");
    s.keywordColumns = {"e.code", "e.name"};
    s.defaultSort = QStringLiteral("e.code");
    return s;
}

} // namespace

const ListSource &ListSource::of(Kind kind)
{
    // Same order as Kind.
    static const ListSource sources[] = {makeDevices(),    makeChannels(),   makeDeviceChannels(),
                                         makeOrgCameras(), makeSoundBoxes(), makeEnterprises()};
    return sources[static_cast<int>(kind)];
}
