#pragma once

#include <QObject>
#include <QString>

// The QML side's ear for one request: every outcome arrives as one of these signals,
// always between `start` and `finish`.
class NetworkCallable : public QObject
{
    Q_OBJECT
public:
    explicit NetworkCallable(QObject *parent = nullptr);

Q_SIGNALS:
    void start();
    void finish();
    void error(int status, QString errorString, QString result);
    void success(QString result);
    void cache(QString result);
    void uploadProgress(qlonglong sent, qlonglong total);
    void downloadProgress(qlonglong recv, qlonglong total);
};
