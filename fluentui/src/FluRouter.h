#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

// Opens windows by route. Windows are created and shown synchronously, so closing one
// window and navigating to the next in the same handler never leaves the program without
// a visible window. The first exit code wins.
class FluRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap routes MEMBER m_routes NOTIFY routesChanged)
    // Whether `exit` was called, and with which code (0 until then).
    Q_PROPERTY(bool exiting READ exiting NOTIFY exitCodeChanged)
    Q_PROPERTY(int exitCode READ exitCode NOTIFY exitCodeChanged)

public:
    static FluRouter *create(QQmlEngine *engine, QJSEngine *);

    // Creates (or, by the open window's launch mode, reuses or replaces) the route's window,
    // delivers `argument` (an empty object when none is given) to its initArgument signal
    // and shows it unless it showed itself. `resultReceiver`, when given, gets the window's
    // setResult data through its `result(data)` signal. Returns the window, or null.
    Q_INVOKABLE QObject *navigate(const QString &route, const QJSValue &argument = QJSValue(),
                                  QObject *resultReceiver = nullptr);
    // Ends the event loop with `code`; calls after the first are ignored.
    Q_INVOKABLE void exit(int code = 0);
    Q_INVOKABLE void setResult(QObject *window, const QVariant &data);
    // A routed window that closed is destroyed; its destruction handlers run from the loop.
    Q_INVOKABLE void removeWindow(QObject *window);
    // The open windows of a route, oldest first.
    Q_INVOKABLE QList<QObject *> windows(const QString &route) const;
    bool exiting() const { return m_exiting; }
    int exitCode() const { return m_exitCode; }
    // For a test runner that goes on after a document ended the program: navigation works
    // again and the next exit code counts. The program itself never calls this.
    void forgetExit();

Q_SIGNALS:
    void routesChanged();
    void exitCodeChanged();

private:
    struct Entry
    {
        QString route;
        QPointer<QQuickWindow> window;
        QPointer<QObject> receiver;
    };

    explicit FluRouter(QQmlEngine *engine);

    QQuickWindow *createWindow(const QString &route);
    void deliverArgument(QQuickWindow *window, const QJSValue &argument);
    Entry *findEntry(const QString &route);
    Entry *findEntry(const QObject *window);
    void forget(QObject *window);

    QQmlEngine *m_engine;
    QVariantMap m_routes;
    QList<Entry> m_entries;
    bool m_exiting = false;
    int m_exitCode = 0;
};
