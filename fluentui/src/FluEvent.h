#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A listener on the event bus: joins when its document is complete, leaves when destroyed.
class FluEvent : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)

public:
    explicit FluEvent(QObject *parent = nullptr);
    ~FluEvent() override;

    QString name() const { return m_name; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void nameChanged();
    void triggered(const QVariant &data);

private Q_SLOTS:
    void leaveBus();

private:
    QString m_name;
};
