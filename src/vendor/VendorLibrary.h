#pragma once

#include <QLibrary>
#include <QString>

#include <atomic>

namespace Talvenix {

// One vendor library, loaded once at run time from the program's directory. A library or
// call that is missing leaves its entry empty; callers then get the vendor's failure
// result and an error code of our choosing instead of a crash.
class VendorLibrary
{
public:
    VendorLibrary(const VendorLibrary &) = delete;
    VendorLibrary &operator=(const VendorLibrary &) = delete;

    // Where the libraries are looked for; set before the first use (tests point it at the
    // build's output directory). Empty means the program's own directory.
    static void setDirectory(const QString &directory);
    static QString directory();

    bool isLoaded() const { return m_library.isLoaded(); }
    QString fileName() const { return m_library.fileName(); }

protected:
    explicit VendorLibrary(const QString &fileName);
    virtual ~VendorLibrary();

    // A call could not be made: by default its error is kept for takeMissingError().
    virtual void missingCall() const { m_missingError = m_missingCode; }

    QFunctionPointer resolve(const char *symbol) const;
    // Dahua calls are known by export ordinal only. On Windows the ordinal goes to the
    // loader; elsewhere the library's own lookup function (lookupSymbol) hands it out.
    QFunctionPointer resolveOrdinal(const char *lookupSymbol, unsigned ordinal) const;

    // Calls fn when it is bound; otherwise records missingError and returns failure.
    template <class Fn, class R, class... Args>
    R call(Fn fn, R failure, Args... args) const
    {
        if (!fn) {
            missingCall();
            return failure;
        }
        return fn(args...);
    }

    // The error of a call that could not be made, once; -1 when there is none.
    int takeMissingError() const { return m_missingError.exchange(-1); }
    void setMissingCode(int code) { m_missingCode = code; }

private:
    mutable QLibrary m_library;
    int m_missingCode = 0;
    mutable std::atomic<int> m_missingError { -1 };
};

} // namespace Talvenix
