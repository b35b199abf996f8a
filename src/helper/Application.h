#pragma once

#include <QUrl>

class QQmlEngine;

// Process start-up: environment, identity, logging, crash capture, QML types and
// root-context objects, the root document, and the restart on exit code 931.
namespace Application {

inline constexpr int kRestartCode = 931;

// The whole life of the program; returns the event loop's exit code. The root
// document is a parameter so test programs can drive start-up with their own.
int run(int argc, char *argv[], const QUrl &root = QUrl(QStringLiteral("qrc:/qml/App.qml")));

// The native types of the module "Norvale" 1.0, in the order the documents expect.
void registerQmlTypes();

// Where the engine finds the modules linked into the program ("FluentUI").
void addImportPaths(QQmlEngine *engine);

// The process-wide objects every document reaches by name, without an import.
void setRootContext(QQmlEngine *engine);

} // namespace Application
