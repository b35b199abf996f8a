/*
 * Maps route names to QML files and keeps one entry per open routed window, holding its route and
 * result receiver. navigate finds an open window for the route and, by its launchMode property,
 * reuses it, replaces it or opens a new one. Each path ends in deliverArgument, which calls
 * initArgument and shows the window. Entries drop out through forget when a window is removed,
 * replaced or destroyed. exit hides all windows, schedules their deletion and blocks navigation
 * until forgetExit.
 */
#include "FluRouter.h"

#include "FluLogging.h"
#include "FluWindowType.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

FluRouter::FluRouter(QQmlEngine *engine)
    : m_engine(engine)
{
}

FluRouter *FluRouter::create(QQmlEngine *engine, QJSEngine *)
{
    return new FluRouter(engine);
}

QObject *FluRouter::navigate(const QString &route, const QJSValue &argument, QObject *resultReceiver)
{
    if (m_exiting)
        return nullptr;
    // A lookup by route returns the oldest live entry, so when several windows of one route are
    // open, only the first one's launch mode is consulted.
    if (Entry *open = findEntry(route)) {
        QQuickWindow *window = open->window;
        const int mode = window->property("launchMode").toInt();
        if (mode == FluWindowType::SingleTask) {
            open->receiver = resultReceiver;
            deliverArgument(window, argument);
            window->raise();
            window->requestActivate();
            return window;
        }
        // The old window leaves the entries before the new one is appended, so windows(route)
        // never lists both.
        if (mode == FluWindowType::SingleInstance) {
            // Deleted from the event loop: the caller may be running inside that window.
            forget(window);
            window->hide();
            window->deleteLater();
        }
    }
    QQuickWindow *window = createWindow(route);
    if (!window)
        return nullptr;
    m_entries.append({route, window, resultReceiver});
    deliverArgument(window, argument);
    return window;
}

void FluRouter::exit(int code)
{
    if (m_exiting) {
        qCInfo(lcFluent) << "already exiting, ignoring exit code" << code;
        return;
    }
    m_exiting = true;
    m_exitCode = code;
    Q_EMIT exitCodeChanged();
    qCInfo(lcFluent) << "exiting with code" << code;
    // QCoreApplication::exit only tells the loop to stop once control returns to it, so the
    // cleanup below still runs.
    QCoreApplication::exit(code);
    // Gone from sight at once; destroyed once the loop has ended.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.window)
            continue;
        entry.window->hide();
        entry.window->deleteLater();
    }
    m_entries.clear();
}

void FluRouter::forgetExit()
{
    m_exiting = false;
    m_exitCode = 0;
    Q_EMIT exitCodeChanged();
}

void FluRouter::setResult(QObject *window, const QVariant &data)
{
    Entry *entry = findEntry(window);
    if (!entry || !entry->receiver)
        return;
    // invokeMethod by name fails when the receiver has no matching result(QVariant) member; the
    // data is then only logged.
    if (!QMetaObject::invokeMethod(entry->receiver, "result", Q_ARG(QVariant, data)))
        qCWarning(lcFluent) << "result receiver has no signal result(data):" << entry->receiver;
}

void FluRouter::removeWindow(QObject *window)
{
    if (!findEntry(window))
        return;
    forget(window);
    window->deleteLater();
}

QList<QObject *> FluRouter::windows(const QString &route) const
{
    QList<QObject *> found;
    for (const Entry &entry : m_entries) {
        if (entry.route == route && entry.window)
            found.append(entry.window);
    }
    return found;
}

QQuickWindow *FluRouter::createWindow(const QString &route)
{
    const QVariant url = m_routes.value(route);
    if (!url.isValid()) {
        qCWarning(lcFluent) << "no route" << route;
        return nullptr;
    }
    QQmlComponent component(m_engine, url.toUrl());
    if (component.isError()) {
        qCWarning(lcFluent).noquote() << "cannot load route" << route << component.errorString();
        return nullptr;
    }
    // The created object may be some other type, such as an Item; it is deleted here, so nothing
    // without an owner remains.
    QObject *object = component.create();
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qCWarning(lcFluent) << "route" << route << "is not a window:" << object << component.errorString();
        delete object;
        return nullptr;
    }
    // C++ ownership keeps the garbage collector from deleting a window that only the entries
    // reference.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    // Covers a window destroyed by any other path; forget also sweeps entries whose pointer has
    // already gone null.
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    return window;
}

void FluRouter::deliverArgument(QQuickWindow *window, const QJSValue &argument)
{
    const bool wasMaximized = window->visibility() == QWindow::Maximized;
    // Any argument that is not an object, including the default undefined QJSValue, becomes a
    // fresh empty object.
    const QJSValue value = argument.isObject() ? argument : m_engine->newObject();
    QMetaObject::invokeMethod(window, "initArgument", Q_ARG(QVariant, QVariant::fromValue(value)));
    // A window that maximised itself stays so: a size from the argument is its normal size.
    if (wasMaximized && window->visibility() != QWindow::Maximized)
        window->showMaximized();
    else if (!window->isVisible())
        window->show();
}

FluRouter::Entry *FluRouter::findEntry(const QString &route)
{
    for (Entry &entry : m_entries) {
        if (entry.route == route && entry.window)
            return &entry;
    }
    return nullptr;
}

FluRouter::Entry *FluRouter::findEntry(const QObject *window)
{
    for (Entry &entry : m_entries) {
        if (entry.window == window)
            return &entry;
    }
    return nullptr;
}

void FluRouter::forget(QObject *window)
{
    // Also drops entries whose window is already gone, so one call tidies every stale entry.
    m_entries.removeIf([window](const Entry &entry) { return entry.window == window || !entry.window; });
}
