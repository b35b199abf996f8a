#pragma once

#include <QString>
#include <QVideoFrame>

namespace Talvenix {

// Saves a player's last picture; the image format follows the file name's suffix.
class Screenshot
{
public:
    static bool save(const QVideoFrame &frame, const QString &filepath);
    // Saves as "<program folder>/screenshot/<filename>"; the file's absolute path, or an
    // empty text when there is no picture yet or it cannot be written.
    static QString saveInProgramFolder(const QVideoFrame &frame, const QString &filename);
};

} // namespace Talvenix
