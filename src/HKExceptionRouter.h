#pragma once

#include <QCoreApplication>
#include <QString>

namespace Talvenix {

// HCNetSDK keeps one exception callback for the whole process; a second registration
// would replace the first. Live and playback channels therefore share this one, which
// offers every exception to both handle tables.
class HKExceptionRouter
{
    Q_DECLARE_TR_FUNCTIONS(Talvenix::HKExceptionRouter)
public:
    enum class Stream { Live, Playback };

    // Registers the callback once; a failed registration is tried again on the next call.
    static void install();
    // The status text of an exception type on that kind of stream; empty for types
    // without one.
    static QString text(quint32 type, Stream stream);
    // True for the types that report a lost connection back again.
    static bool isRecovery(quint32 type);

private:
    static QString liveOnlyText(quint32 type);
};

} // namespace Talvenix
