#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

// Command line of norvale-sim.
struct SimOptions
{
    static constexpr quint16 kDefaultApiPort = 18080;
    static constexpr quint16 kDefaultVoicePort = 65000;

    QString dataFolder;
    QHostAddress host = QHostAddress::LocalHost;
    quint16 apiPort = kDefaultApiPort;
    quint16 voicePort = kDefaultVoicePort;
    bool freshDatabase = false;
    QString programSettings; // settings file of the program to point at this platform

    bool helpRequested = false; // the help text is in `error` then, and nothing else is parsed

    // False with a usage text in `error` when the arguments cannot be used or help was asked.
    bool parse(const QStringList &arguments, QString *error);
};
