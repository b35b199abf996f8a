#include "device/LoginThread_DH.h"

#include "thread/HandOver.h"
#include "vendor/DHNetSdk.h"
#include "vendor/ErrorMessage.h"

#include <algorithm>
#include <cstring>

namespace Talvenix {

namespace {

// At most 63 bytes, so the zeroed block always keeps a terminating zero.
void copyText(char *field, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::memcpy(field, bytes.constData(), std::min<size_t>(size_t(bytes.size()), 63));
}

} // namespace

LoginThread_DH::LoginThread_DH(const EntityDevice &entity, Completion completion, QObject *parent)
    : QThread(parent)
    , m_entity(entity)
    , m_completion(std::move(completion))
{
    // Connected first, so that all the ending thread does for this deletion comes before
    // the end it hands over.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    HandOver::watchEnd(this);
}

LoginThread_DH::~LoginThread_DH()
{
    HandOver::join(this);
}

void LoginThread_DH::run()
{
    NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY in;
    NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY out;
    std::memset(&in, 0, sizeof in);
    std::memset(&out, 0, sizeof out);
    in.dwSize = sizeof in;
    copyText(in.szIP, m_entity.ip);
    in.nPort = m_entity.port;
    copyText(in.szUserName, m_entity.username);
    copyText(in.szPassword, m_entity.pwd);
    in.emSpecCap = 19;
    out.dwSize = sizeof out;

    const int64_t handle = DHNetSdk::instance().login(&in, &out);
    const bool success = handle != 0;
    const QString message = success ? QStringLiteral("登录成功...") : ErrorMessage::getDHLoginErrorMessage(out.nError);
    // The completion gets a string of its own: this thread keeps no share of what it
    // hands over.
    if (m_completion)
        m_completion(success, handle, QString(message.constData(), message.size()));
    Q_EMIT loginFinished(success, handle, message);
}

} // namespace Talvenix
