/*
 * Constructs the QObject whose signals carry one request's outcomes to QML.
 */
#include "helper/network/NetworkCallable.h"

NetworkCallable::NetworkCallable(QObject *parent)
    : QObject(parent)
{
}
