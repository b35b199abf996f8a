#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

class FluDownloadParam;
class Network;
class NetworkCallable;

// One request as QML describes it with chained builder calls, sent by `go`.
class NetworkParams : public QObject
{
    Q_OBJECT
public:
    enum Method { Get, Head, Post, Put, Patch, Delete };
    enum BodyKind { NoBody, FormBody, JsonObjectBody, JsonArrayBody, TextBody };

    struct Download
    {
        QString destPath;
        bool append = false;
    };

    // Everything the pool thread needs, copied once when the request is queued, so
    // the thread never reads an object that QML still holds.
    struct Values
    {
        int method = Get;
        int bodyKind = TextBody;
        QString url;
        QString body;
        QMap<QString, QVariant> queryMap;
        QMap<QString, QVariant> headerMap;
        QMap<QString, QVariant> paramMap;
        QMap<QString, QVariant> fileMap;
        int timeout = -1;
        int retry = -1;
        QVariant openLog;
        int cacheMode = 0;
        std::optional<Download> download;
    };

    explicit NetworkParams(QObject *parent = nullptr);
    NetworkParams(const QString &url, int method, int bodyKind, Network *network);

    // The verb on the wire, in logs and in the cache key; empty for unknown values.
    static QString methodText(int method);

    Values values() const;
    FluDownloadParam *downloadParam() const { return m_downloadParam; }
    QObject *target() const { return m_target; }

    Q_INVOKABLE NetworkParams *addQuery(const QString &key, const QVariant &val);
    Q_INVOKABLE NetworkParams *addHeader(const QString &key, const QVariant &val);
    Q_INVOKABLE NetworkParams *add(const QString &key, const QVariant &val);
    Q_INVOKABLE NetworkParams *addFile(const QString &key, const QVariant &val);
    Q_INVOKABLE NetworkParams *setBody(const QString &val);
    Q_INVOKABLE NetworkParams *setTimeout(int val);
    Q_INVOKABLE NetworkParams *setRetry(int val);
    Q_INVOKABLE NetworkParams *setCacheMode(int val);
    Q_INVOKABLE NetworkParams *toDownload(const QString &destPath, bool append = false);
    Q_INVOKABLE NetworkParams *bind(QObject *target);
    Q_INVOKABLE NetworkParams *openLog(const QVariant &val);
    Q_INVOKABLE void go(NetworkCallable *result);

private:
    NetworkParams *insert(QMap<QString, QVariant> &map, const QString &key, const QVariant &val);
    Network *network() const;

    FluDownloadParam *m_downloadParam = nullptr;
    QPointer<QObject> m_target;
    Values m_values;
};
