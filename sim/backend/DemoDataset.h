#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// A demo account, with the clear password that the banner and the docs show.
struct DemoAccount
{
    QString account;
    QString password;
    int layer = 0;
    QString organizeName;
};

// The demo platform: an organization tree from the operator down to townships, users
// of every layer, enterprises of the three categories, recorders of both vendors on
// their own loopback addresses with their channels, supervision cameras, sound boxes
// and the version on offer. Devices meant to run get a fresh heartbeat at seeding;
// the offline ones an old one or none.
class DemoDataset
{
public:
    static bool seed(QSqlDatabase &db, const QDateTime &now);
    static QList<DemoAccount> accounts();

private:
    static bool seedOrganizations(QSqlDatabase &db);
    static bool seedUsers(QSqlDatabase &db);
    static bool seedEnterprises(QSqlDatabase &db);
    static bool seedRecorders(QSqlDatabase &db, const QDateTime &now);
    static bool seedSupervisionCameras(QSqlDatabase &db, const QDateTime &now);
    static bool seedSoundBoxes(QSqlDatabase &db, const QDateTime &now);
    static bool seedVersion(QSqlDatabase &db);
};
