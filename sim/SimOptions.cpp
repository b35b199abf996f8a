/*
 * Turns the simulator's command line into the fields of SimOptions. parse registers every option
 * with its default, then reads the values in a fixed order and stops at the first one it cannot
 * use, leaving a message in `error`. Fields read before that point keep their new values. Both
 * service ports and the control port go through parsePort. The farm network must be a three-part
 * loopback prefix. The fault texts are read last, by parseFaults, which hands each API fault to
 * ApiFaults::parse.
 */
#include "SimOptions.h"

#include "BackendService.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Accepts only a whole number from 0 to 65535 and leaves *port untouched otherwise. For example,
// "65536" converts but fails the range check, and "80a" fails the conversion.
bool parsePort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// Three parts of a loopback address: the farm must stay on this machine.
bool isLoopbackNetwork(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^127\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = shape.match(text);
    return match.hasMatch() && match.captured(1).toInt() <= 255 && match.captured(2).toInt() <= 255;
}

} // namespace

// An option that is left off keeps the default given to its QCommandLineOption. So the data
// folder, host, both service ports and the farm network always get a value, while the control port
// and the key-frame seconds change only when given.
bool SimOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    // The camera addresses in this text are fixed; the banner lists the ones actually served.
    parser.setApplicationDescription(QStringLiteral(
        "The simulated platform for Norvale: backend API, voice service and demo data, a farm of emulated recorders "
        "and RTSP cameras.\n"
        "RTSP cameras (port 8554, H.264 main 1920x1080 and sub 352x288, digest authentication with the record's "
        "user and the password the camera accepts):\n"
        "  OC01, OC03, OC05, OC07 at <net>.41/.43/.45/.47: /Streaming/Channels/101 (main), /102 (sub), admin / Hik12345\n"
        "  OC02, OC06 at <net>.42/.46: /cam/realmonitor/channel=1/subtype=0 (main), .../subtype=1 (sub), system / Dh123456\n"
        "  N010 (type 3) at <net>.20: /unicast/c<1-3>/s0/live (main), /unicast/c<1-3>/s1/live (sub), admin / Cam12345\n"
        "<net> is 127.0.0 unless moved with --farm-net; the banner lists every address."));
    // Registers -h/--help (and -? on Windows) under the name "help", which is checked after
    // parsing.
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
    const QCommandLineOption control(QStringLiteral("control-port"),
                                     QStringLiteral("Port of the control endpoint on 127.0.0.1 that sets and lifts "
                                                    "faults while running (0 picks a free one; none without it)."),
                                     QStringLiteral("port"));
    // Its default comes from BackendService::kDefaultFarmNetwork and goes through the same
    // loopback check as a given value.
    const QCommandLineOption farmNet(QStringLiteral("farm-net"),
                                     QStringLiteral("Moves the recorder farm and the RTSP cameras from 127.0.0.x to <net>.x, e.g. 127.0.2, "
                                                    "so two platforms can run on one machine."),
                                     QStringLiteral("net"), QString::fromLatin1(BackendService::kDefaultFarmNetwork));
    const QCommandLineOption noFarm(QStringLiteral("no-farm"),
                                    QStringLiteral("Runs without the recorder farm and the RTSP cameras; their devices read offline."));
    const QCommandLineOption apiFault(QStringLiteral("api-fault"),
                                      QStringLiteral("Makes an API path fail from the start: PATH=500, PATH=malformed, "
                                                     "PATH=empty or PATH=silent:SECONDS (held that long, then "
                                                     "answered). Repeatable."),
                                      QStringLiteral("path=fault"));
    const QCommandLineOption voiceFault(QStringLiteral("voice-fault"),
                                        QStringLiteral("close-silently: the voice service closes every connection "
                                                       "without an answer."),
                                        QStringLiteral("fault"));
    const QCommandLineOption stopRecorder(QStringLiteral("stop-recorder"),
                                          QStringLiteral("Starts with this recorder of the farm stopped (not "
                                                         "listening). Repeatable."),
                                          QStringLiteral("id"));
    const QCommandLineOption stallRecorder(QStringLiteral("stall-recorder"),
                                           QStringLiteral("Starts with this recorder of the farm stalled: it accepts "
                                                          "connections and answers nothing. Repeatable."),
                                           QStringLiteral("id"));
    const QCommandLineOption keyFrames(QStringLiteral("key-frame-wait"),
                                       QStringLiteral("The farm's recorders send key pictures only every <seconds> "
                                                      "seconds, and a new viewer waits for the next (without it, "
                                                      "each viewer starts at a key picture of its own)."),
                                       QStringLiteral("seconds"));
    // parse rejects any option not registered here as unknown.
    parser.addOptions({data, host, apiPort, voicePort, fresh, settings, control, farmNet, noFarm, apiFault, voiceFault,
                       stopRecorder, stallRecorder, keyFrames});

    // Unlike process, parse does not exit the program. An unknown option or a missing value comes
    // back as false, and the help text is appended so the caller can print usage.
    if (!parser.parse(arguments)) {
        *error = parser.errorText() + '\n' + parser.helpText();
        return false;
    }
    // Help is checked only after a successful parse, so a bad option next to --help reports its
    // error instead. Once help is seen, nothing further is read.
    if (parser.isSet(QStringLiteral("help"))) {
        helpRequested = true;
        *error = parser.helpText();
        return false;
    }
    dataFolder = parser.value(data);
    freshDatabase = parser.isSet(fresh);
    programSettings = parser.value(settings);
    // this-> selects the member QHostAddress over the local option of the same name. setAddress
    // takes an address literal, so a host name fails here.
    if (!this->host.setAddress(parser.value(host))) {
        *error = QStringLiteral("not an address: %1").arg(parser.value(host));
        return false;
    }
    // Each pair links an option to the member it fills. Both options always have a value, so both
    // are always checked, and 0 passes as "any free port".
    for (const auto &[option, port] : {std::pair{&apiPort, &this->apiPort}, std::pair{&voicePort, &this->voicePort}}) {
        if (!parsePort(parser.value(*option), port)) {
            *error = QStringLiteral("not a port: %1").arg(parser.value(*option));
            return false;
        }
    }
    // controlPort stays kNoControl (-1) unless the option is given. A given 0 is stored as 0,
    // which the help text calls any free port.
    if (parser.isSet(control)) {
        quint16 port = 0;
        if (!parsePort(parser.value(control), &port)) {
            *error = QStringLiteral("not a port: %1").arg(parser.value(control));
            return false;
        }
        controlPort = port;
    }
    farmNetwork = parser.value(farmNet);
    if (!isLoopbackNetwork(farmNetwork)) {
        *error = QStringLiteral("not a loopback network of three parts (127.x.y): %1").arg(farmNetwork);
        return false;
    }
    farm = !parser.isSet(noFarm);
    // Ids are stored as given; whether they name farm recorders is only checked in
    // SimPlatform::startFarm.
    stoppedRecorders = parser.values(stopRecorder);
    stalledRecorders = parser.values(stallRecorder);
    // keyFrameSeconds stays 0 when the option is absent. Otherwise it is written first and then
    // checked: "5" passes, while "0", "90" or "x" fail.
    if (parser.isSet(keyFrames)) {
        bool number = false;
        keyFrameSeconds = parser.value(keyFrames).toInt(&number);
        if (!number || keyFrameSeconds < 1 || keyFrameSeconds > 60) {
            *error = QStringLiteral("not a number of seconds from 1 to 60: %1").arg(parser.value(keyFrames));
            return false;
        }
    }
    // Fault texts come last, so a bad fault is reported only after everything else has parsed.
    return parseFaults(parser.values(apiFault), parser.value(voiceFault), error);
}

// API faults are appended in the order given. The first bad one ends the loop with the message
// ApiFaults::parse left in `error`, and faults already appended stay in the list. An absent
// --voice-fault reads as an empty value.
bool SimOptions::parseFaults(const QStringList &apiFaultTexts, const QString &voiceFault, QString *error)
{
    for (const QString &text : apiFaultTexts) {
        const auto fault = ApiFaults::parse(text, error);
        if (!fault)
            return false;
        apiFaults.append(*fault);
    }
    // Only an empty value or the exact text close-silently gets past this check.
    if (!voiceFault.isEmpty() && voiceFault != QLatin1String("close-silently")) {
        *error = QStringLiteral("unknown voice fault \"%1\": close-silently").arg(voiceFault);
        return false;
    }
    // A non-empty value can only be close-silently here, since any other text returned above.
    voiceClosesSilently = !voiceFault.isEmpty();
    return true;
}
