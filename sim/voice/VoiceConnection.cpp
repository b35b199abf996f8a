/*
 * Takes one request per connection, framed by a four-byte big-endian length, and either closes
 * without a word or parses it, has the store save it and answers with a compact JSON object of
 * code and info, framed the same way. Once an answer or rejection is given, m_answered makes later
 * reads discard their bytes. An idle timer, restarted on each read, rejects a client that goes
 * quiet. The outcome is signalled as stored or rejected, and the object deletes itself when the
 * socket disconnects or close() is called.
 */
#include "VoiceConnection.h"

#include "VoiceLog.h"
#include "VoiceRequest.h"
#include "VoiceStore.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QtEndian>

namespace {
// Size of the length prefix that precedes both the request and the answer.
constexpr int kPrefixSize = 4;
}

VoiceConnection::VoiceConnection(QTcpSocket *socket, std::shared_ptr<VoiceStore> store, int readTimeoutMs,
                                 bool closeSilently, QObject *parent)
    : QObject(parent), m_socket(socket), m_store(std::move(store)),
      m_peer(QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort())),
      m_closeSilently(closeSilently)
{
    // Parenting the socket to this object makes the two die together.
    m_socket->setParent(this);
    // Restarted on every read, so it limits the silence between bytes, not the time the whole
    // request takes.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(readTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] {
        reject(QStringLiteral("timed out after %1 bytes").arg(m_buffer.size()));
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &VoiceConnection::readMore);
    connect(m_socket, &QTcpSocket::disconnected, this, &VoiceConnection::dropped);
    m_idleTimer.start();
    // Bytes may have arrived before this object existed; queued, so whoever created it
    // has connected to its signals first.
    QMetaObject::invokeMethod(this, &VoiceConnection::readMore, Qt::QueuedConnection);
}

void VoiceConnection::readMore()
{
    // Bytes that come after the answer are read and thrown away, never buffered or parsed.
    if (m_answered) {
        m_socket->readAll();
        return;
    }
    m_idleTimer.start();
    m_buffer.append(m_socket->readAll());
    // The length is read once, as soon as its four bytes are in; until then m_expected stays
    // negative.
    if (m_expected < 0 && m_buffer.size() >= kPrefixSize) {
        m_expected = qFromBigEndian<quint32>(m_buffer.constData());
        if (m_expected == 0 || m_expected > kMaxContentSize) {
            reject(QStringLiteral("bad length %1").arg(m_expected));
            return;
        }
    }
    // A prefix of 16 means handling waits for 20 buffered bytes; anything beyond those 16 content
    // bytes is ignored.
    if (m_expected < 0 || m_buffer.size() < kPrefixSize + m_expected)
        return;
    if (m_closeSilently)
        leaveUnanswered();
    else
        handle(m_buffer.mid(kPrefixSize, m_expected));
}

void VoiceConnection::leaveUnanswered()
{
    qCInfo(lcVoiceService).noquote() << "closing without an answer to" << m_peer << "as asked";
    m_answered = true;
    m_idleTimer.stop();
    m_buffer.clear();
    m_socket->disconnectFromHost();
}

void VoiceConnection::handle(const QByteArray &content)
{
    QString problem;
    const auto request = VoiceRequest::parse(content, &problem);
    if (!request) {
        reject(problem);
        return;
    }
    const QString wavPath = m_store->save(*request, m_peer, &problem);
    // An empty path means the save failed: the client gets 500 with the store's reason.
    if (wavPath.isEmpty()) {
        qCWarning(lcVoiceService).noquote() << "cannot keep message from" << m_peer << ":" << problem;
        answer(500, problem);
        emit rejected(problem);
        return;
    }
    qCInfo(lcVoiceService).noquote() << "stored message from" << m_peer << "for" << request->codes
                                     << "as" << wavPath;
    answer(200, QStringLiteral("ok"));
    emit stored(wavPath);
}

void VoiceConnection::reject(const QString &reason)
{
    qCWarning(lcVoiceService).noquote() << "rejected message from" << m_peer << ":" << reason;
    answer(400, reason);
    emit rejected(reason);
}

void VoiceConnection::answer(int code, const QString &info)
{
    m_answered = true;
    m_idleTimer.stop();
    m_buffer.clear();
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("code"), code},
                                                      {QStringLiteral("info"), info}})
                                .toJson(QJsonDocument::Compact);
    // The answer's JSON is preceded by its own byte count as four big-endian bytes.
    QByteArray prefix(kPrefixSize, Qt::Uninitialized);
    qToBigEndian(quint32(json.size()), prefix.data());
    m_socket->write(prefix + json);
    m_socket->disconnectFromHost();
}

void VoiceConnection::close()
{
    m_answered = true;
    m_idleTimer.stop();
    // Unlike disconnectFromHost, abort drops the connection at once, without writing what is
    // pending.
    m_socket->abort();
    deleteLater();
}

void VoiceConnection::dropped()
{
    // A client that leaves before an answer is reported once as rejected; m_answered keeps a later
    // read or timeout from reporting it again.
    if (!m_answered) {
        const QString reason = QStringLiteral("client left after %1 bytes").arg(m_buffer.size());
        qCWarning(lcVoiceService).noquote() << "incomplete message from" << m_peer << ":" << reason;
        m_answered = true;
        m_idleTimer.stop();
        emit rejected(reason);
    }
    deleteLater();
}
