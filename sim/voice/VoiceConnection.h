#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class QTcpSocket;
class VoiceStore;

// One client connection: reads one length-prefixed message, checks and stores it,
// answers with a length-prefixed JSON object {"code", "info"} and closes. A client that
// sends garbage, stops half-way or goes quiet is answered or dropped, never waited on
// for ever. One made to close silently reads the message and goes without a word.
class VoiceConnection : public QObject
{
    Q_OBJECT

public:
    // Far above five minutes of 8 kHz speech in Base64, far below what would hurt.
    static constexpr qint64 kMaxContentSize = 64 * 1024 * 1024;

    VoiceConnection(QTcpSocket *socket, std::shared_ptr<VoiceStore> store, int readTimeoutMs, bool closeSilently,
                    QObject *parent);

    // Drops the client at once, answered or not; the object goes with the next event loop
    // pass, so this is safe from a handler of its own signals.
    void close();

signals:
    void stored(const QString &wavPath);
    void rejected(const QString &reason);

private:
    void readMore();
    void handle(const QByteArray &content);
    void reject(const QString &reason);
    void answer(int code, const QString &info);
    void dropped();
    void leaveUnanswered();

    QTcpSocket *m_socket;
    std::shared_ptr<VoiceStore> m_store;
    const QString m_peer;
    QTimer m_idleTimer;
    QByteArray m_buffer;
    qint64 m_expected = -1;
    bool m_answered = false;
    const bool m_closeSilently;
};
