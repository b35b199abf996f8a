#include "FluEventBus.h"

#include "FluEvent.h"

#include <QQmlEngine>

FluEventBus *FluEventBus::instance()
{
    static FluEventBus bus;
    return &bus;
}

FluEventBus *FluEventBus::create(QQmlEngine *, QJSEngine *)
{
    FluEventBus *bus = instance();
    QQmlEngine::setObjectOwnership(bus, QQmlEngine::CppOwnership);
    return bus;
}

void FluEventBus::post(const QString &name, const QVariant &data)
{
    // A handler may destroy listeners (a page switch) or add them, so walk a copy and
    // skip whoever left meanwhile.
    const QList<QPointer<FluEvent>> listeners = m_events;
    for (const QPointer<FluEvent> &event : listeners) {
        if (event && m_events.contains(event) && event->name() == name)
            emit event->triggered(data);
    }
}

void FluEventBus::registerEvent(FluEvent *event)
{
    if (!m_events.contains(event))
        m_events.append(event);
}

void FluEventBus::unregisterEvent(FluEvent *event)
{
    m_events.removeAll(event);
    m_events.removeAll(nullptr);
}
