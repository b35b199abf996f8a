/*
 * Parses the command line, starts the simulated platform and runs the Qt event loop; it exits with
 * 0 after help, 2 for bad options and 1 when start fails.
 */
#include "SimOptions.h"
#include "SimPlatform.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVA"));
    QCoreApplication::setApplicationName(QStringLiteral("norvale-sim"));

    SimOptions options;
    QString error;
    // A help request also returns false, with the help text in error, so it goes to stdout and
    // counts as success.
    if (!options.parse(QCoreApplication::arguments(), &error)) {
        QTextStream(options.helpRequested ? stdout : stderr) << error << '\n';
        return options.helpRequested ? 0 : 2;
    }
    SimPlatform platform;
    if (!platform.start(options)) {
        QTextStream(stderr) << "norvale-sim: " << platform.lastError() << '\n';
        return 1;
    }
    QTextStream(stdout) << platform.banner() << Qt::flush;
    return QCoreApplication::exec();
}
