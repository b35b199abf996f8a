#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <memory>

class VoiceStore;

// Stand-in for the platform's voice service: one length-prefixed JSON message per TCP
// connection, each kept in the data folder as a WAV file and its metadata.
class VoiceService : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 65000;

    explicit VoiceService(QObject *parent = nullptr);
    ~VoiceService() override;

    // Port 0 picks a free one; port() tells which.
    bool start(const QString &dataFolder, quint16 port = kDefaultPort,
               const QHostAddress &address = QHostAddress::LocalHost);
    void stop();

    bool isRunning() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString serverAddress() const { return m_server.serverAddress().toString(); }
    QString errorString() const { return m_errorString; }

    // How long a client may stay silent in the middle of a message.
    void setReadTimeout(int milliseconds) { m_readTimeoutMs = milliseconds; }
    // A fault on demand: connections that arrive from now on are closed, once their whole
    // message is in, without an answer and without keeping the message.
    void setCloseSilently(bool closeSilently) { m_closeSilently = closeSilently; }
    bool closesSilently() const { return m_closeSilently; }

signals:
    void messageStored(const QString &wavPath);
    void messageRejected(const QString &reason);

private:
    void acceptConnections();

    QTcpServer m_server;
    std::shared_ptr<VoiceStore> m_store;
    QString m_errorString;
    int m_readTimeoutMs = 10000;
    bool m_closeSilently = false;
};
