#pragma once

#include "VoiceService.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QObject>
#include <QTemporaryDir>
#include <QVariantList>

// The voice service stand-in, in-process on loopback, for documents that send voice
// messages: the metadata of every message it kept can be read back.
class SimVoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
public:
    explicit SimVoice(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_service.start(m_data.path(), 0);
    }

    int port() const { return m_service.port(); }

    // norvale-sim's voice fault: connections are closed without an answer.
    Q_INVOKABLE void setCloseSilently(bool closeSilently) { m_service.setCloseSilently(closeSilently); }

    Q_INVOKABLE QVariantList messages() const
    {
        QVariantList found;
        const QDir folder(m_data.path());
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                found.append(QJsonDocument::fromJson(file.readAll()).toVariant());
        }
        return found;
    }

private:
    QTemporaryDir m_data;
    VoiceService m_service;
};
