#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class FluEvent;
class QJSEngine;
class QQmlEngine;

// Named events between documents that do not know each other (a page and its window).
// One bus per process; a listener that is gone is never called.
class FluEventBus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FluEventBus *instance();
    static FluEventBus *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void post(const QString &name, const QVariant &data = QVariantMap());

    void registerEvent(FluEvent *event);
    void unregisterEvent(FluEvent *event);

private:
    FluEventBus() = default;

    QList<QPointer<FluEvent>> m_events;
};
