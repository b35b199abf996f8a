#include "FluEvent.h"

#include "FluEventBus.h"

FluEvent::FluEvent(QObject *parent)
    : QObject(parent)
{
}

FluEvent::~FluEvent()
{
    FluEventBus::instance()->unregisterEvent(this);
}

void FluEvent::componentComplete()
{
    FluEventBus::instance()->registerEvent(this);
}
