#include "sound/VoiceSendJob.h"

#include "log/LogCategories.h"
#include "sound/VoiceMessage.h"

#include <QTcpSocket>

#include <climits>
#include <exception>

namespace Talvenix {

namespace {
constexpr int kTimeoutMs = 5000;
// Small enough that the progress bar moves several times for a short message.
constexpr qsizetype kChunkSize = 16 * 1024;
} // namespace

VoiceSendJob::VoiceSendJob(Request request, Reports reports)
    : m_request(std::move(request)), m_reports(std::move(reports))
{
}

void VoiceSendJob::run()
{
    bool success = false;
    try {
        success = transfer();
    } catch (const std::exception &e) {
        fail(QStringLiteral("发送数据异常: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    m_reports.finished(success);
}

bool VoiceSendJob::transfer()
{
    // The message is built before connecting, so one that cannot be framed never
    // reaches the service as a truncated or mislabelled length.
    const QByteArray content = VoiceMessage::content(m_request.enterpriseId, m_request.soundIps,
                                                     m_request.audioData, m_request.recordingTime);
    const auto prefix = VoiceMessage::lengthPrefix(content.size());
    if (!prefix) {
        fail(QStringLiteral("语音消息过长，无法发送: %1 字节").arg(content.size()));
        return false;
    }
    QTcpSocket socket;
    if (!connectTo(socket))
        return false;
    m_total = prefix->size() + content.size();
    if (!write(socket, *prefix, QStringLiteral("发送消息长度失败: %1"), QStringLiteral("发送消息长度超时: %1"))
        || !write(socket, content, QStringLiteral("发送消息内容失败: %1"), QStringLiteral("发送消息内容超时: %1"))) {
        socket.abort();
        return false;
    }
    // What the service answers does not decide the outcome and a service that stays
    // silent is given the benefit of the doubt; one that hangs up without a word has
    // not taken the message.
    if (socket.waitForReadyRead(kTimeoutMs)) {
        qCInfo(lcAudio) << "voice service answered" << socket.readAll().left(512);
    } else if (socket.error() == QAbstractSocket::RemoteHostClosedError) {
        fail(QStringLiteral("语音服务未应答即断开了连接"));
        return false;
    } else {
        qCInfo(lcAudio) << "voice service gave no answer";
    }
    socket.close();
    return true;
}

bool VoiceSendJob::connectTo(QTcpSocket &socket)
{
    if (m_request.port < 1 || m_request.port > 65535) {
        fail(QStringLiteral("连接服务器失败: %1").arg(QStringLiteral("无效的端口 %1").arg(m_request.port)));
        return false;
    }
    socket.connectToHost(m_request.serverIp, quint16(m_request.port));
    if (socket.waitForConnected(kTimeoutMs))
        return true;
    fail(QStringLiteral("连接服务器失败: %1").arg(socket.errorString()));
    return false;
}

bool VoiceSendJob::write(QTcpSocket &socket, const QByteArray &bytes, const QString &failText,
                         const QString &timeoutText)
{
    for (qsizetype offset = 0; offset < bytes.size(); offset += kChunkSize) {
        const qint64 size = qMin(kChunkSize, bytes.size() - offset);
        if (socket.write(bytes.constData() + offset, size) != size) {
            fail(failText.arg(socket.errorString()));
            return false;
        }
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(kTimeoutMs)) {
                const bool timedOut = socket.error() == QAbstractSocket::SocketTimeoutError;
                fail((timedOut ? timeoutText : failText).arg(socket.errorString()));
                return false;
            }
        }
        m_written += size;
        reportProgress();
    }
    return true;
}

void VoiceSendJob::fail(const QString &errorMessage)
{
    qCWarning(lcAudio).noquote() << "voice message to" << m_request.serverIp << m_request.port
                                 << "failed:" << errorMessage;
    m_reports.error(errorMessage);
}

void VoiceSendJob::reportProgress()
{
    // The signal carries ints; a message past 2 GiB is reported in coarser units.
    int shift = 0;
    while ((m_total >> shift) > INT_MAX)
        ++shift;
    m_reports.progress(int(m_written >> shift), int(m_total >> shift));
}

} // namespace Talvenix
