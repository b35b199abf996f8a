// Soak of the live page in a bench process, against norvale-sim's farm in its own process:
// 16 panes started (each until it shows a picture) and closed, again and again, and the
// page changed between the live, playback and tour pages, again and again. Prints what the
// process holds (resident memory, threads, open files) and what the vendor libraries'
// stand-ins hold (logins, streams, decoder ports, their threads) at the start, after the
// warm-up (a tenth of the rounds) and at the end, each once the closed panes have let go.
//
//   bench_soak [play rounds, 200] [page changes, 200] [panes, 16]
//
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "LiveSoak.h"


#include <QApplication>
#include <QQuickWindow>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Rounds
{
    int play = 0;
    int pages = 0;
    int playFailures = 0;
    int pageFailures = 0;
};

void runRounds(LiveSoak &soak, Rounds &rounds, int plays, int pages, int panes)
{
    for (int i = 0; i < plays; ++i, ++rounds.play)
        rounds.playFailures += soak.playAndClose(panes) ? 0 : 1;
    for (int i = 0; i < pages; ++i, ++rounds.pages)
        rounds.pageFailures += soak.changePage() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QApplication app(argc, argv);
    LivePageHost::prepareApplication(argv);
    const int plays = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int pages = argc > 2 ? std::max(0, atoi(argv[2])) : 200;
    const int panes = argc > 3 ? std::clamp(atoi(argv[3]), 1, 16) : 16;

    LivePageHost host;
    const QString failure = host.start();
    if (!failure.isEmpty()) {
        out() << failure << '\n';
        return 1;
    }
    host.window()->show();
    if (!host.showPage("live")) {
        out() << "the live page listed no channels\n";
        return 1;
    }
    LiveSoak soak(host);
    out() << panes << " panes played and closed " << plays << " times, " << pages << " page changes\n";
    LiveSoak::print(out(), "start", soak.settle());
    Rounds rounds;
    const int warmPlays = std::max(1, plays / 10);
    const int warmPages = pages / 10;
    runRounds(soak, rounds, warmPlays, warmPages, panes);
    LiveSoak::print(out(), "after warm-up", soak.settle());
    runRounds(soak, rounds, plays - warmPlays, pages - warmPages, panes);
    LiveSoak::print(out(), "end", soak.settle());
    out() << "rounds where a pane showed no picture: " << rounds.playFailures << " of " << rounds.play
          << "; page changes without rows: " << rounds.pageFailures << " of " << rounds.pages << '\n';
    return rounds.playFailures + rounds.pageFailures > 0 ? 2 : 0;
}
