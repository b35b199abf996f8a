#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Small desktop services the documents call directly.
class FluTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FluTools(QObject *parent = nullptr);

    // Opens the folder holding the file in the desktop's file manager (selecting it where
    // the platform can); a path that does not exist opens nothing and returns false.
    Q_INVOKABLE bool showFileInFolder(const QString &path);
    Q_INVOKABLE bool exists(const QString &path) const;
    // The local path of a file URL (as dialogs give them), or the text as it is.
    Q_INVOKABLE QString toLocalFile(const QUrl &url) const;
    Q_INVOKABLE void clipText(const QString &text);
    Q_INVOKABLE QString uuid() const;
    Q_INVOKABLE bool isMacos() const;
    Q_INVOKABLE bool isLinux() const;
    Q_INVOKABLE bool isWin() const;
};
