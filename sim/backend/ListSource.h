#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One kind of record the API lists: where its rows come from, which filters it takes
// and the backend column names it may be sorted by. A filter whose column is empty is
// not offered by that kind and its query key is ignored.
struct ListSource
{
    QString what;          // record name for error texts
    QString idKey;         // entity id name, e.g. "nvrId"
    QString from;
    QString columns;
    QString keyColumn;     // entity look-up and the last sort key, so pages never overlap
    QString orgKey = QStringLiteral("orgId");
    QString enterpriseColumn;
    QString categoryColumn;
    QString nvrTypeColumn;
    QString nvrColumn;     // required "nvrId" filter when set
    QString heartColumn;
    QString heartTimeColumn;
    QStringList keywordColumns;
    QList<QPair<QString, QString>> sortColumns; // backend name -> SQL expression
    QString defaultSort;   // SQL ORDER BY terms when "page.sidx" is empty

    enum class Kind { Devices, Channels, DeviceChannels, OrgCameras, SoundBoxes, Enterprises };
    static const ListSource &of(Kind kind);
};
