/*
 * Holds the UI language and installs the translation. The constructor reads the stored language,
 * so settings must be initialised before the first getInstance. init then loads the zh_CN file
 * from the i18n folder beside the executable.
 */
#include "helper/TranslateHelper.h"

#include "helper/SettingsHelper.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

TranslateHelper::TranslateHelper()
    : m_current(SettingsHelper::getInstance()->getLanguage())
    , m_languages{QStringLiteral("zh_CN")}
{
}

TranslateHelper *TranslateHelper::getInstance()
{
    static TranslateHelper *instance = new TranslateHelper;
    return instance;
}

void TranslateHelper::init(QQmlEngine *engine)
{
    m_engine = engine;
    m_translator = new QTranslator(this);
    QCoreApplication::installTranslator(m_translator);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/i18n");
    // The Chinese texts are the product's language whatever `current` says.
    if (m_translator->load(QStringLiteral("%1/Norvale_zh_CN.qm").arg(dir)))
        m_engine->retranslate();
}

void TranslateHelper::setCurrent(const QString &current)
{
    // An unchanged value emits nothing, so bindings on current don't fire again.
    if (m_current == current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
}
