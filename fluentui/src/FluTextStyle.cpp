/*
 * Loads the bundled icon font once. It then maps the Windows family names to the text family,
 * makes that family the application font, and builds the type ramp from it. The stored icon family
 * name doubles as the flag that marks installFonts as done.
 */
#include "FluTextStyle.h"

#include "FluLogging.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const QString kTextFamily = QStringLiteral("WenQuanYi Micro Hei");
const QString kIconResource = QStringLiteral(":/qt/qml/FluentUI/fonts/MaterialIcons-Regular.ttf");

QString &loadedIconFamily()
{
    static QString family;
    return family;
}

} // namespace

FluTextStyle::FluTextStyle(QObject *parent)
    : QObject(parent)
{
    installFonts();
}

void FluTextStyle::installFonts()
{
    // A non-empty family means an earlier call already ran, even one that used the fallback name
    // after a failed load, so the fonts are never installed twice.
    if (!loadedIconFamily().isEmpty())
        return;
    // addApplicationFont returns -1 on failure, and -1 yields an empty family list, which selects
    // the fallback name.
    const int id = QFontDatabase::addApplicationFont(kIconResource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcFluent) << "icon font missing from the module's resources:" << kIconResource;
        loadedIconFamily() = QStringLiteral("Material Icons");
    } else {
        loadedIconFamily() = families.first();
    }
    // Documents written for Windows ask for "宋体" (SimSun); both it and the plain default
    // must land on a face that has the Chinese glyphs.
    for (const QString &name : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei")})
        QFont::insertSubstitution(name, kTextFamily);
    QFont appFont = QGuiApplication::font();
    appFont.setFamilies({kTextFamily});
    QGuiApplication::setFont(appFont);
}

QString FluTextStyle::family()
{
    return kTextFamily;
}

QString FluTextStyle::iconFamily()
{
    installFonts();
    return loadedIconFamily();
}

QFont FluTextStyle::font(int pixelSize, QFont::Weight weight)
{
    QFont font(kTextFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
