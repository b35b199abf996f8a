#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>

class NetworkParams;
class QQmlEngine;

// The program's one HTTP client: verb functions that start request descriptions,
// the defaults they fall back on, and the interceptor QML installs for every request.
class Network : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(int retry READ retry WRITE setRetry NOTIFY retryChanged)
    Q_PROPERTY(QString cacheDir READ cacheDir WRITE setCacheDir NOTIFY cacheDirChanged)
    Q_PROPERTY(bool openLog READ openLog WRITE setOpenLog NOTIFY openLogChanged)
public:
    // The defaults a request falls back on, copied on the GUI thread when it is
    // queued: pool threads never read the live properties that QML may be writing.
    struct Settings
    {
        int timeout = 5000;
        int retry = 3;
        QString cacheDir;
        bool openLog = false;
    };

    static Network *getInstance();

    // Public so that tests can stand up a second client, as a restarted program would.
    explicit Network(QObject *parent = nullptr);

    int timeout() const { return m_settings.timeout; }
    void setTimeout(int timeout);
    int retry() const { return m_settings.retry; }
    void setRetry(int retry);
    QString cacheDir() const { return m_settings.cacheDir; }
    void setCacheDir(const QString &cacheDir);
    bool openLog() const { return m_settings.openLog; }
    void setOpenLog(bool openLog);

    Settings settings() const { return m_settings; }

    // Lets the installed interceptor add to the request; GUI thread only.
    void intercept(QQmlEngine *engine, NetworkParams *params);

Q_SIGNALS:
    void timeoutChanged();
    void retryChanged();
    void cacheDirChanged();
    void openLogChanged();

public:
    Q_INVOKABLE NetworkParams *get(const QString &url);
    Q_INVOKABLE NetworkParams *head(const QString &url);
    Q_INVOKABLE NetworkParams *postBody(const QString &url);
    Q_INVOKABLE NetworkParams *putBody(const QString &url);
    Q_INVOKABLE NetworkParams *patchBody(const QString &url);
    Q_INVOKABLE NetworkParams *deleteBody(const QString &url);
    Q_INVOKABLE NetworkParams *postForm(const QString &url);
    Q_INVOKABLE NetworkParams *putForm(const QString &url);
    Q_INVOKABLE NetworkParams *patchForm(const QString &url);
    Q_INVOKABLE NetworkParams *deleteForm(const QString &url);
    Q_INVOKABLE NetworkParams *postJson(const QString &url);
    Q_INVOKABLE NetworkParams *putJson(const QString &url);
    Q_INVOKABLE NetworkParams *patchJson(const QString &url);
    Q_INVOKABLE NetworkParams *deleteJson(const QString &url);
    Q_INVOKABLE NetworkParams *postJsonArray(const QString &url);
    Q_INVOKABLE NetworkParams *putJsonArray(const QString &url);
    Q_INVOKABLE NetworkParams *patchJsonArray(const QString &url);
    Q_INVOKABLE NetworkParams *deleteJsonArray(const QString &url);
    Q_INVOKABLE void setInterceptor(QJSValue interceptor);

private:
    template<typename T>
    void update(T &field, const T &value, void (Network::*changed)());
    NetworkParams *create(const QString &url, int method, int bodyKind);

    Settings m_settings;
    QJSValue m_interceptor;
};
