/*
 * Holds back an HTTP response until both a timer has run out and a side request has finished, then
 * writes that request's answer to the client. Whichever of the two signals comes last triggers the
 * write. The object deletes itself after writing, or when the client disconnects.
 */
#include "HeldAnswer.h"

#include <QNetworkReply>

HeldAnswer::HeldAnswer(QHttpServerResponder &&responder, QNetworkReply *relay, int seconds, QObject *parent)
    : QObject(parent), m_responder(std::move(responder)), m_socket(m_responder.socket()), m_relay(relay)
{
    // The relay becomes a child, so it is deleted together with this object.
    m_relay->setParent(this);
    // With no socket there is nobody to answer, so the object removes itself at once.
    if (m_socket)
        connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    else
        deleteLater();
    connect(m_relay, &QNetworkReply::finished, this, &HeldAnswer::deliver);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HeldAnswer::deliver);
    m_timer.start(std::chrono::seconds(seconds));
}

HeldAnswer::~HeldAnswer()
{
    if (!m_relay->isFinished())
        m_relay->abort();
}

void HeldAnswer::deliver()
{
    // A single-shot timer is no longer active once it has fired, so this passes only when the
    // delay is over and the relay is done, in either order.
    if (m_timer.isActive() || !m_relay->isFinished())
        return;
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        const QVariant status = m_relay->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QByteArray type = m_relay->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // When the relay has no HTTP status, as on a network failure, the client gets Bad Gateway.
        // An empty content type is sent as JSON.
        m_responder.write(m_relay->readAll(), type.isEmpty() ? QByteArray("application/json") : type,
                          status.isValid() ? QHttpServerResponder::StatusCode(status.toInt())
                                           : QHttpServerResponder::StatusCode::BadGateway);
    }
    deleteLater();
}
