/*
 * Serves fixed HTML pages and download files over HTTP, and reports the settings entries that
 * point at them. addRoutes and settingsKeys walk the same two tables, kPages and kDownloads. Each
 * settings key therefore names the URL of a route that addRoutes registers, and a new table entry
 * gets both a route and a key.
 */
#include "DemoSite.h"

#include <QHttpServer>
#include <QHttpServerResponse>

namespace {

// One HTML page: the settings key, the route path, and the title and text placed into the page.
struct Page
{
    const char *key;      // settings key of the program
    const char *path;
    const char *title;
    const char *text;
};

const Page kPages[] = {
    {"companyUrl", "/site/company", "奥维安全科技", "烟花爆竹安全风险监测平台的建设与运营方。"},
    {"supervisionWebUrl", "/site/supervision", "Kelmora 监管WEB端", "监管机构查看辖区企业风险、视频与报警的网页系统。"},
    {"enterpriseWebUrl", "/site/enterprise", "Kelmora 企业WEB端", "烟花爆竹企业管理设备、视频与隐患整改的网页系统。"},
};

struct Download
{
    const char *key;
    const char *path;
    const char *fileName;
};

// Each entry becomes a GET route and a settings key, as with kPages.
const Download kDownloads[] = {
    {"supervisionAppUrl", "/download/tvo.apk", "tvo.apk"},
    {"enterpriseAppUrl", "/download/qel.apk", "qel.apk"},
};

QByteArray pageHtml(const Page &page)
{
    // %1 fills both the title element and the heading, and the text goes into %2. The result is
    // encoded as UTF-8 to match the declared charset.
    return QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;margin:3em\"><h1>%1</h1><p>%2</p>"
                          "<p>这是 norvale-sim 提供的演示页面。</p></body></html>")
        .arg(QString::fromUtf8(page.title), QString::fromUtf8(page.text))
        .toUtf8();
}

} // namespace

void DemoSite::addRoutes(QHttpServer &server)
{
    for (const Page &page : kPages) {
        // The page is rendered once here and captured by value, so each request returns the same
        // bytes without rebuilding them.
        const QByteArray html = pageHtml(page);
        server.route(QString::fromLatin1(page.path), QHttpServerRequest::Method::Get,
                     [html] { return QHttpServerResponse("text/html; charset=utf-8", html); });
    }
    for (const Download &download : kDownloads) {
        // Not an installable app: a stand-in that a browser saves under the app's name.
        const QByteArray content = QByteArray("Kelmora demo app stand-in: ") + download.fileName + '\n';
        // The attachment disposition makes a browser save the body under fileName instead of
        // showing it.
        const QByteArray disposition = QByteArray("attachment; filename=") + download.fileName;
        server.route(QString::fromLatin1(download.path), QHttpServerRequest::Method::Get, [content, disposition] {
            QHttpServerResponse response("application/vnd.android.package-archive", content);
            response.setHeader("Content-Disposition", disposition);
            return response;
        });
    }
}

QList<QPair<QString, QString>> DemoSite::settingsKeys(const QString &baseUrl)
{
    // The two fixed keys come first, then one key per page and one per download.
    QList<QPair<QString, QString>> keys{{QStringLiteral("companyName"), QStringLiteral("奥维安全科技")},
                                        {QStringLiteral("companySlogan"), QStringLiteral("科技守护每一次绽放")}};
    for (const Page &page : kPages)
        keys.append({QString::fromLatin1(page.key), baseUrl + QString::fromLatin1(page.path)});
    for (const Download &download : kDownloads)
        keys.append({QString::fromLatin1(download.key), baseUrl + QString::fromLatin1(download.path)});
    return keys;
}
