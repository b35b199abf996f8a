#pragma once

#include <QString>
#include <QVideoFrame>

namespace Talvenix {

// Saves a player's last picture; the image format follows the file name's suffix.
class Screenshot
{
public:
    static bool save(const QVideoFrame &frame, const QString &filepath);
    // "<program folder>/screenshot/<filename>"
    static QString pathFor(const QString &filename);
};

} // namespace Talvenix
