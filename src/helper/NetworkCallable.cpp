/*
 * Builds the object with only a parent, which owns it under Qt's rules.
 */
#include "NetworkCallable.h"

NetworkCallable::NetworkCallable(QObject *parent)
    : QObject(parent)
{
}
