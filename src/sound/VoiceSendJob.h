#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QTcpSocket;

namespace Talvenix {

// Sends one voice message over its own TCP connection. It runs on a pool thread with
// nothing but its own copies, and tells how it went only through its reports, so the
// one who started it may be gone by the time it ends.
class VoiceSendJob
{
public:
    struct Request
    {
        QString serverIp;
        int port = 0;
        QString enterpriseId;
        QString soundIps;
        QByteArray audioData;
        int recordingTime = 0;
    };

    // Called on the job's thread, in the order things happen; finished comes exactly once.
    struct Reports
    {
        std::function<void(const QString &errorMessage)> error;
        std::function<void(int current, int total)> progress;
        std::function<void(bool success)> finished;
    };

    VoiceSendJob(Request request, Reports reports);

    void run();

private:
    bool transfer();
    bool connectTo(QTcpSocket &socket);
    bool write(QTcpSocket &socket, const QByteArray &bytes, const QString &failText,
               const QString &timeoutText);
    void fail(const QString &errorMessage);
    void reportProgress();

    Request m_request;
    Reports m_reports;
    qint64 m_written = 0;
    qint64 m_total = 0;
};

} // namespace Talvenix
