#pragma once

#include <QString>

// A file the user keeps (a screenshot, a recording), created under a name nobody has yet.
class NewFile
{
public:
    // Creates `filename` empty in `folder` (made as needed), never over an earlier file: a
    // name that is taken gets "_1", "_2", ... before its suffix. The new file's absolute
    // path, or an empty text when the folder cannot be written.
    static QString claim(const QString &folder, const QString &filename);
    // `name` with what a file name cannot hold replaced, "录像" for nothing.
    static QString fitName(const QString &name);
    // Puts `from` in the place of `to`, which may exist already, in one step.
    static bool replace(const QString &from, const QString &to);
    // "Kelmora" in the user's folder of that kind (QStandardPaths).
    static QString userFolder(int standardLocation);
};
