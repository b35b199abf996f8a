#include "SimOptions.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace {

bool parsePort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

} // namespace

bool SimOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The simulated platform for Norvale: backend API, voice service and demo data."));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Data folder (database and stored files)."),
                                  QStringLiteral("folder"),
                                  QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address the services listen on."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption apiPort(QStringLiteral("api-port"),
                                     QStringLiteral("Port of the backend API (0 picks a free one)."),
                                     QStringLiteral("port"), QString::number(kDefaultApiPort));
    const QCommandLineOption voicePort(QStringLiteral("voice-port"),
                                       QStringLiteral("Port of the voice service (0 picks a free one)."),
                                       QStringLiteral("port"), QString::number(kDefaultVoicePort));
    const QCommandLineOption fresh(QStringLiteral("fresh"), QStringLiteral("Start from a newly seeded database."));
    const QCommandLineOption settings(QStringLiteral("write-settings"),
                                      QStringLiteral("Point the program at this platform by writing its keys into "
                                                     "the program's settings file (e.g. Norvale.ini)."),
                                      QStringLiteral("file"));
    parser.addOptions({data, host, apiPort, voicePort, fresh, settings});

    if (!parser.parse(arguments)) {
        *error = parser.errorText() + '\n' + parser.helpText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        helpRequested = true;
        *error = parser.helpText();
        return false;
    }
    dataFolder = parser.value(data);
    freshDatabase = parser.isSet(fresh);
    programSettings = parser.value(settings);
    if (!this->host.setAddress(parser.value(host))) {
        *error = QStringLiteral("not an address: %1").arg(parser.value(host));
        return false;
    }
    for (const auto &[option, port] : {std::pair{&apiPort, &this->apiPort}, std::pair{&voicePort, &this->voicePort}}) {
        if (!parsePort(parser.value(*option), port)) {
            *error = QStringLiteral("not a port: %1").arg(parser.value(*option));
            return false;
        }
    }
    return true;
}
