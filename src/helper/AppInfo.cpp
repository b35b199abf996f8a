#include "helper/AppInfo.h"

#include "helper/Version.h"

AppInfo::AppInfo()
{
    setVersion(QString::fromLatin1(Version::kApplication));
}

AppInfo *AppInfo::getInstance()
{
    static AppInfo *instance = new AppInfo;
    return instance;
}

void AppInfo::setVersion(const QString &version)
{
    if (m_version == version)
        return;
    m_version = version;
    Q_EMIT versionChanged();
}

// The sanitizers would stop the deliberate null store before crash capture sees it.
#if defined(__GNUC__)
__attribute__((no_sanitize("undefined", "address")))
#endif
void AppInfo::testCrash()
{
    // Both volatile: otherwise the compiler sees the null and drops the store.
    volatile int *volatile address = nullptr;
    *address = 0;
}
