#pragma once

#include <QHttpServerResponder>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

class QNetworkReply;

// One request of a silent path: its real answer (fetched on the side by `relay`) goes
// out once the seconds are up. Gone with the client's connection, unanswered then.
class HeldAnswer : public QObject
{
    Q_OBJECT
public:
    HeldAnswer(QHttpServerResponder &&responder, QNetworkReply *relay, int seconds, QObject *parent);
    ~HeldAnswer() override;

private:
    void deliver();

    QHttpServerResponder m_responder;
    QPointer<QTcpSocket> m_socket;
    QNetworkReply *m_relay;
    QTimer m_timer;
};
