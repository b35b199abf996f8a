#pragma once

#include <QObject>
#include <QString>

// Creates a buildable starter project for a FluentUI application: the FluentUI
// sources shipped beside the program plus the templates of the program's resources.
class InitializrHelper : public QObject
{
    Q_OBJECT
public:
    static InitializrHelper *getInstance();

    Q_INVOKABLE void generate(const QString &name, const QString &path);

Q_SIGNALS:
    void error(const QString &message);
    void success(const QString &path);

private:
    InitializrHelper() = default;
    // Input checks; returns the reason to refuse, or an empty text.
    QString refusal(const QString &name, const QString &path) const;
    bool writeProject(const QString &projectDir, const QString &name) const;
};
