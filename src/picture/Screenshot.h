#pragma once

#include <QImage>
#include <QString>
#include <QVideoFrame>

namespace Talvenix {

// Saves a player's last picture; the image format follows the file name's suffix.
class Screenshot
{
public:
    static bool save(const QVideoFrame &frame, const QString &filepath);
    // Saves `filename` in the screenshot folder, never over an earlier file: a name that
    // is taken gets "_1", "_2", ... before its suffix. The file's absolute path, or an
    // empty text when there is no picture yet or it cannot be written.
    static QString saveInProgramFolder(const QVideoFrame &frame, const QString &filename);
    // "<program folder>/screenshot" when it can be written, else "Kelmora" in the user's
    // Pictures folder: an installed program's folder is not the user's to write.
    static QString folderFor(const QString &programFolder);
    // Saves `filename` in `folder` as above.
    static QString saveNew(const QVideoFrame &frame, const QString &folder, const QString &filename);

private:
    static QImage imageOf(const QVideoFrame &frame);
};

} // namespace Talvenix
