#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QVariant>
#include <QtTest>

// What `ignoreWarning` is for warnings, for the error log: the current test fails unless
// a critical message with this text (or matching this pattern) arrives.
class CriticalMessages : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void expect(const QVariant &message)
    {
        if (message.typeId() == QMetaType::QRegularExpression)
            QTest::ignoreMessage(QtCriticalMsg, message.toRegularExpression());
        else
            QTest::ignoreMessage(QtCriticalMsg, message.toString().toUtf8().constData());
    }
};
