#include "FluEvent.h"

#include "FluEventBus.h"

#include <QQmlComponent>
#include <QQmlEngine>

FluEvent::FluEvent(QObject *parent)
    : QObject(parent)
{
}

FluEvent::~FluEvent()
{
    leaveBus();
}

void FluEvent::componentComplete()
{
    FluEventBus::instance()->registerEvent(this);
    // A page torn down by a Loader is deleted only later, but its documents see their
    // destruction at once; from then on the listener must not run.
    // The attached type is private to Qt, hence the connection by name.
    if (QObject *attached = qmlAttachedPropertiesObject<QQmlComponent>(this, true))
        connect(attached, SIGNAL(destruction()), this, SLOT(leaveBus()));
}

void FluEvent::leaveBus()
{
    FluEventBus::instance()->unregisterEvent(this);
}
