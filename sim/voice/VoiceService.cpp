/*
 * Listens for TCP clients and gives each accepted socket its own VoiceConnection, a child of the
 * service, whose stored and rejected signals it passes on as its own. The store is shared between
 * the service and its connections, so a connection keeps it after stop() has dropped the service's
 * reference.
 */
#include "VoiceService.h"

#include "VoiceConnection.h"
#include "VoiceLog.h"
#include "VoiceStore.h"

#include <QTcpSocket>

VoiceService::VoiceService(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &VoiceService::acceptConnections);
}

VoiceService::~VoiceService()
{
    stop();
}

bool VoiceService::start(const QString &dataFolder, quint16 port, const QHostAddress &address)
{
    // Starting again first closes the old listener and connections; the folder is made before
    // listening, so a failed folder never leaves the port open.
    stop();
    auto store = std::make_shared<VoiceStore>(dataFolder);
    if (!store->prepare()) {
        m_errorString = QStringLiteral("cannot create the data folder %1").arg(dataFolder);
        qCWarning(lcVoiceService).noquote() << m_errorString;
        return false;
    }
    if (!m_server.listen(address, port)) {
        m_errorString = m_server.errorString();
        qCWarning(lcVoiceService).noquote() << "cannot listen on" << address.toString() << port << ":"
                                            << m_errorString;
        return false;
    }
    m_store = std::move(store);
    qCInfo(lcVoiceService).noquote() << "listening on" << address.toString() << m_server.serverPort()
                                     << "keeping messages in" << dataFolder;
    return true;
}

void VoiceService::stop()
{
    m_server.close();
    // Closed, not deleted: stop() may be called from a handler of one of their signals,
    // so each keeps the store it was given until it goes.
    for (VoiceConnection *connection : findChildren<VoiceConnection *>(Qt::FindDirectChildrenOnly)) {
        disconnect(connection, nullptr, this, nullptr);
        connection->close();
    }
    m_store.reset();
}

void VoiceService::acceptConnections()
{
    // One newConnection signal may stand for several queued sockets, so all are taken; each
    // connection gets the timeout and silent-close setting in force now.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new VoiceConnection(socket, m_store, m_readTimeoutMs, m_closeSilently, this);
        connect(connection, &VoiceConnection::stored, this, &VoiceService::messageStored);
        connect(connection, &VoiceConnection::rejected, this, &VoiceService::messageRejected);
    }
}
