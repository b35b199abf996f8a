#pragma once

#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class QNetworkAccessManager;
class QQmlEngine;
class QQuickWindow;
class QVideoSink;

namespace Talvenix {
class LiveChannelPlayer;
}

// The program's pages, from its own QML types, root-context objects and documents, in a
// window of this process, logged in to norvale-sim and its recorder farm in their own
// process. The window's loader shows one page at a time, as the main window's does.
class LivePageHost
{
public:
    // Names the bench application and opens its own settings file, in test mode (beside
    // none of the user's own); after the application object is made.
    static void prepareApplication(char *argv[]);

    LivePageHost();
    ~LivePageHost();

    // Starts norvale-sim (with `simArguments` besides its own), logs in and loads the
    // window; the reason when that failed.
    QString start(const QStringList &simArguments = {});
    QQuickWindow *window() const { return m_window; }
    // start(), the window shown or not, and the live page with its rows; the reason when
    // one of them failed.
    QString openLivePage(bool shown);

    // "live", "playback" or "tour"; waits until a list page has its rows (false when they
    // did not come).
    bool showPage(const QString &page);
    // Plays the first `panes` Hikvision channels of the live page in as many panes, their
    // sub streams (their main stream for one pane); the size of a pane.
    QSize play(int panes);
    // Plays these channel records (as the live page lists them) in as many panes.
    QSize playRows(const QVariantList &rows, bool mainStream);
    void stopAll();
    void showFirstAlone();
    // A function of the window's document, with up to three arguments.
    QVariant call(const char *function, const QVariantList &arguments = {});

    // The live players of the panes now on the page.
    QList<Talvenix::LiveChannelPlayer *> players() const;
    QList<QVideoSink *> sinks() const;

    static void waitFor(int ms);
    // The recorders whose channels play: sixteen Hikvision channels, whose sub streams are
    // the small ones.
    static QStringList recorders();

private:
    QTemporaryDir m_data;
    QProcess m_sim;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
};

// What a process holds: memory, threads, open files.
struct ProcessFigures
{
    long residentKb = 0;
    long peakKb = 0;
    int threads = 0;
    int files = 0;

    static ProcessFigures now();
};

// Seconds of CPU used by this process (RUSAGE_SELF) or its finished children.
double cpuSeconds(int who);
