#pragma once

#include "ApiFaults.h"

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Command line of norvale-sim.
struct SimOptions
{
    static constexpr quint16 kDefaultApiPort = 18080;
    static constexpr quint16 kDefaultVoicePort = 65000;
    static constexpr int kNoControl = -1;

    QString dataFolder;
    QHostAddress host = QHostAddress::LocalHost;
    quint16 apiPort = kDefaultApiPort;
    quint16 voicePort = kDefaultVoicePort;
    bool freshDatabase = false;
    QString programSettings; // settings file of the program to point at this platform

    int controlPort = kNoControl; // 0: any free port
    QString farmNetwork;          // "127.x.y": where the recorder farm listens
    bool farm = true;
    QList<std::pair<QString, ApiFaults::Fault>> apiFaults;
    bool voiceClosesSilently = false;
    QStringList stoppedRecorders; // brought up, then stopped at once
    QStringList stalledRecorders; // brought up, then stalled at once
    int keyFrameSeconds = 0;      // see NorvaleSim::StreamFormat

    bool helpRequested = false; // the help text is in `error` then, and nothing else is parsed

    // False with a usage text in `error` when the arguments cannot be used or help was asked.
    bool parse(const QStringList &arguments, QString *error);

private:
    bool parseFaults(const QStringList &apiFaultTexts, const QString &voiceFault, QString *error);
};
