#pragma once

#include "device/EntityDevice.h"

#include <QThread>

#include <functional>

namespace Talvenix {

// One blocking Dahua login, off the GUI thread. It touches only its own copy of the
// recorder record and hands the outcome to its completion callable. Once the thread
// has ended, the object deletes itself (on its owner's thread) unless its owner
// deleted it first.
class LoginThread_DH : public QThread
{
    Q_OBJECT
public:
    // Takes the message over: once it has handed the result on, the login thread holds
    // no share of it.
    using Completion = std::function<void(bool success, int64_t lUserID, QString message)>;

    LoginThread_DH(const EntityDevice &entity, Completion completion, QObject *parent = nullptr);
    // Waits for the thread's end, wherever it is deleted from.
    ~LoginThread_DH() override;

Q_SIGNALS:
    void loginFinished(bool isSucess, int64_t lUserID = 0, QString Msg = QString());

protected:
    void run() override;

private:
    const EntityDevice m_entity;
    const Completion m_completion;
};

} // namespace Talvenix
