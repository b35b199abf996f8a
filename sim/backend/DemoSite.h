#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QHttpServer;

// What the program's home page links to, in small: the operator's web site, the
// supervision and enterprise web systems (a page each) and the two mobile apps (a file
// each to download), served beside the API so the demo's tiles lead somewhere real.
namespace DemoSite {

// Adds the pages and downloads to `server`; none needs a token.
void addRoutes(QHttpServer &server);

// The program's settings keys for the home page's tiles, pointing under `baseUrl`.
QList<QPair<QString, QString>> settingsKeys(const QString &baseUrl);

} // namespace DemoSite
