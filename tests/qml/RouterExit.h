#pragma once

#include "FluRouter.h"

#include <QObject>
#include <QQmlEngine>

// The router ends the program only once. After a test has seen a document end it (through
// `FluRouter.exitCode`), `forget` lets the next test do so again.
class RouterExit : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void forget()
    {
        QQmlEngine *engine = qmlEngine(this);
        engine->singletonInstance<FluRouter *>(qmlTypeId("FluentUI", 1, 0, "FluRouter"))->forgetExit();
    }
};
