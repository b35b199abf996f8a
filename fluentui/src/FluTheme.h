/*
 * Holds the dark decision and the accent, and serves each themed colour through pick, which
 * returns the dark or the light value according to m_dark. All colour properties share
 * colorsChanged, which the constructor chains from darkChanged and accentColorChanged. darkMode is
 * what was chosen; dark is what it resolves to, and only refreshDark writes it. The animation,
 * native text and blur switches are plain stored flags with no logic of their own.
 */
#pragma once

#include "FluAccentColor.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The look of every control: light or dark (following the system when asked), the accent,
// the neutral colours, and the switches for animations, native text and blur-behind.
class FluTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int darkMode READ darkMode WRITE setDarkMode NOTIFY darkModeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool animationEnabled MEMBER m_animationEnabled NOTIFY animationEnabledChanged)
    Q_PROPERTY(bool nativeText MEMBER m_nativeText NOTIFY nativeTextChanged)
    Q_PROPERTY(bool blurBehindWindowEnabled MEMBER m_blurBehindWindowEnabled NOTIFY blurBehindWindowEnabledChanged)
    Q_PROPERTY(FluAccentColor *accentColor READ accentColor WRITE setAccentColor NOTIFY accentColorChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor windowBackgroundColor READ windowBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor frameColor READ frameColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor popupColor READ popupColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor fontPrimaryColor READ fontPrimaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor fontSecondaryColor READ fontSecondaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor fontDisabledColor READ fontDisabledColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlColor READ controlColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlHoverColor READ controlHoverColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlPressColor READ controlPressColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlDisabledColor READ controlDisabledColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlBorderColor READ controlBorderColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor itemHoverColor READ itemHoverColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor itemPressColor READ itemPressColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor itemCheckColor READ itemCheckColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor overlayColor READ overlayColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnAccentColor READ textOnAccentColor NOTIFY colorsChanged)

public:
    // Starts in System mode, watches the application for palette changes and resolves dark before
    // any QML binding reads it.
    explicit FluTheme(QObject *parent = nullptr);

    int darkMode() const { return m_darkMode; }
    void setDarkMode(int mode);
    bool dark() const { return m_dark; }
    FluAccentColor *accentColor() const { return m_accent; }
    void setAccentColor(FluAccentColor *accent);

    // Takes the accent's lighter shade in dark mode and its dark shade otherwise.
    QColor primaryColor() const;
    // Each getter passes its light value first and its dark value second. For example, in dark
    // mode windowBackgroundColor is 0x202020, and in light mode it is 0xf3f3f3.
    QColor windowBackgroundColor() const { return pick(QColor(0xf3, 0xf3, 0xf3), QColor(0x20, 0x20, 0x20)); }
    QColor frameColor() const { return pick(QColor(0xff, 0xff, 0xff), QColor(0x2b, 0x2b, 0x2b)); }
    QColor popupColor() const { return pick(QColor(0xf9, 0xf9, 0xf9), QColor(0x2c, 0x2c, 0x2c)); }
    QColor fontPrimaryColor() const { return pick(QColor(0x1b, 0x1b, 0x1b), QColor(0xff, 0xff, 0xff)); }
    QColor fontSecondaryColor() const { return pick(QColor(0x5f, 0x5f, 0x5f), QColor(0xc5, 0xc5, 0xc5)); }
    QColor fontDisabledColor() const { return pick(QColor(0xa0, 0xa0, 0xa0), QColor(0x78, 0x78, 0x78)); }
    QColor dividerColor() const { return pick(QColor(0xe5, 0xe5, 0xe5), QColor(0x3a, 0x3a, 0x3a)); }
    QColor controlColor() const { return pick(QColor(0xfb, 0xfb, 0xfb), QColor(0x2d, 0x2d, 0x2d)); }
    QColor controlHoverColor() const { return pick(QColor(0xf4, 0xf4, 0xf4), QColor(0x35, 0x35, 0x35)); }
    QColor controlPressColor() const { return pick(QColor(0xec, 0xec, 0xec), QColor(0x29, 0x29, 0x29)); }
    QColor controlDisabledColor() const { return pick(QColor(0xf5, 0xf5, 0xf5), QColor(0x27, 0x27, 0x27)); }
    QColor controlBorderColor() const { return pick(QColor(0xdc, 0xdc, 0xdc), QColor(0x44, 0x44, 0x44)); }
    // The item colours are translucent tints rather than solid fills. On light they are black at
    // alpha 10 to 20, on dark they are white at alpha 15 to 23, so they shade whatever surface
    // lies beneath.
    QColor itemHoverColor() const { return pick(QColor(0, 0, 0, 10), QColor(255, 255, 255, 15)); }
    QColor itemPressColor() const { return pick(QColor(0, 0, 0, 20), QColor(255, 255, 255, 23)); }
    QColor itemCheckColor() const { return pick(QColor(0, 0, 0, 15), QColor(255, 255, 255, 20)); }
    // The overlay stays black in both modes and is only denser in dark, at alpha 128 against 77.
    QColor overlayColor() const { return pick(QColor(0, 0, 0, 77), QColor(0, 0, 0, 128)); }
    // Text on the accent turns black in dark mode, matching primaryColor's switch to the lighter
    // accent shade.
    QColor textOnAccentColor() const { return pick(QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00)); }

Q_SIGNALS:
    void darkModeChanged();
    void darkChanged();
    void animationEnabledChanged();
    void nativeTextChanged();
    void blurBehindWindowEnabledChanged();
    void accentColorChanged();
    void colorsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor pick(const QColor &light, const QColor &dark) const { return m_dark ? dark : light; }
    void refreshDark();
    static bool systemIsDark();

    // 2 is FluThemeType::System, so a new theme follows the desktop until told otherwise.
    int m_darkMode = 2;
    // Starts light; the constructor's refreshDark corrects it when the system is dark.
    bool m_dark = false;
    bool m_animationEnabled = true;
    bool m_nativeText = false;
    bool m_blurBehindWindowEnabled = false;
    // Not owned when assigned through setAccentColor; the default accent is a child of the theme.
    QPointer<FluAccentColor> m_accent;
};
