#pragma once

#include <QFileDevice>
#include <QString>

// The settings (with the remembered password), the logs and the crash dumps are the
// user's alone: their folders 0700, the files 0600, whatever the umask says.
class PrivateFiles
{
public:
    static constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions kFolder = kFile | QFileDevice::ExeOwner;

    // The program's data folder (Qt's per-user application data location).
    static QString dataFolder();
    // `folder` with its parents, itself and the data folder closed to others; false when
    // it could not be made.
    static bool makeFolder(const QString &folder);
    // An existing file closed to others (files of earlier versions were not).
    static bool closeFile(const QString &path);
};
