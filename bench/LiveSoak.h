#pragma once

#include "LivePageHost.h"
#include "SdkTestSupport.h"

#include <QTextStream>

// Live panes started and closed over and over, and the pages changed over and over, with
// what the process and the vendor libraries' stand-ins hold between the rounds.
class LiveSoak
{
public:
    struct Figures
    {
        ProcessFigures process;
        StubCounts stubs;
    };

    explicit LiveSoak(LivePageHost &host);

    // Plays `panes` panes until each has shown a picture, then closes them; false when a
    // pane showed none.
    bool playAndClose(int panes);
    // The next of the live, playback and tour pages; false when its rows did not come.
    bool changePage();
    // Opens a fresh live page and waits (a while at most) until the stand-ins hold
    // nothing, then reads the figures.
    Figures settle();

    static void print(QTextStream &out, const QString &when, const Figures &figures);

private:
    LivePageHost &m_host;
    int m_page = 0;
};
