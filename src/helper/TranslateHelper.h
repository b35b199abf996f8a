#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;
class QTranslator;

// Installs the program's translation and holds the language the UI works in.
class TranslateHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
public:
    static TranslateHelper *getInstance();

    // Installs the translator and, when the translation file loads, retranslates the engine.
    void init(QQmlEngine *engine);

    QString current() const { return m_current; }
    void setCurrent(const QString &current);
    QStringList languages() const { return m_languages; }

Q_SIGNALS:
    void currentChanged();
    void languagesChanged();

private:
    TranslateHelper();

    QString m_current;
    QStringList m_languages;
    QQmlEngine *m_engine = nullptr;
    QTranslator *m_translator = nullptr;
};
