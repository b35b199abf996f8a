/*
 * Loads a vendor shared library from one process-wide directory and hands out its calls by name or
 * by export ordinal. The directory lives in a function-local static guarded by a function-local
 * mutex, so setDirectory and directory may be called from any thread. The constructor reads the
 * directory once, so a directory set later reaches only libraries constructed afterwards. Load and
 * lookup failures are logged under lcSdk and come back as null function pointers.
 */
#include "vendor/VendorLibrary.h"

#include "log/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace Talvenix {

namespace {

// Function-local statics are built on their first call, so their use does not depend on the order
// in which translation units initialise.
QMutex &directoryLock()
{
    static QMutex lock;
    return lock;
}

QString &configuredDirectory()
{
    static QString directory;
    return directory;
}

} // namespace

void VendorLibrary::setDirectory(const QString &directory)
{
    QMutexLocker locker(&directoryLock());
    configuredDirectory() = directory;
}

QString VendorLibrary::directory()
{
    QMutexLocker locker(&directoryLock());
    if (!configuredDirectory().isEmpty())
        return configuredDirectory();
    // An empty setting falls back to the executable's directory while an application object
    // exists, and to the working directory before one does.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// The path is fixed here, e.g. directory "/opt/x" and fileName "libplay.so" give
// "/opt/x/libplay.so"; a failed load only logs, so isLoaded() stays false and every later lookup
// returns null.
VendorLibrary::VendorLibrary(const QString &fileName)
    : m_library(QDir(directory()).filePath(fileName))
{
    if (!m_library.load())
        qCWarning(lcSdk) << "vendor library not loaded:" << m_library.errorString();
}

// The libraries stay loaded until the process ends: their threads may still be winding down.
VendorLibrary::~VendorLibrary() = default;

QFunctionPointer VendorLibrary::resolve(const char *symbol) const
{
    // Stays silent here because the constructor already logged the load failure.
    if (!m_library.isLoaded())
        return nullptr;
    const QFunctionPointer function = m_library.resolve(symbol);
    if (!function)
        qCWarning(lcSdk) << "call missing in" << m_library.fileName() << symbol;
    return function;
}

QFunctionPointer VendorLibrary::resolveOrdinal(const char *lookupSymbol, unsigned ordinal) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(lookupSymbol);
    // The ordinal goes to the loader in the symbol pointer's place.
    return m_library.isLoaded() ? m_library.resolve(reinterpret_cast<const char *>(quintptr(ordinal))) : nullptr;
#else
    using Lookup = void *(*)(unsigned);
    // Elsewhere the library's own lookup function maps the ordinal to an address; if that function
    // is absent, resolve has already logged it.
    const auto lookup = reinterpret_cast<Lookup>(resolve(lookupSymbol));
    if (!lookup)
        return nullptr;
    void *function = lookup(ordinal);
    if (!function)
        qCWarning(lcSdk) << "ordinal missing in" << m_library.fileName() << ordinal;
    return reinterpret_cast<QFunctionPointer>(function);
#endif
}

} // namespace Talvenix
