#pragma once

#include <QCoreApplication>
#include <QString>

namespace Talvenix {

// HCNetSDK keeps one exception callback for the whole process; a second registration
// would replace the first. Live and playback channels therefore share this one, which
// offers every exception to the handler of each kind of stream (each looks the handle up
// in its own table).
class HKExceptionRouter
{
    Q_DECLARE_TR_FUNCTIONS(Talvenix::HKExceptionRouter)
public:
    enum class Stream { Live, Playback };
    // Called on the library's thread with the exception type and the stream handle.
    using Handler = bool (*)(quint32 type, qint32 handle);

    // Adds `handler` to those offered every exception (once, however often it is
    // installed) and registers the callback; a failed registration is tried again on the
    // next call.
    static void install(Handler handler);
    // The status text of an exception type on that kind of stream; empty for types
    // without one.
    static QString text(quint32 type, Stream stream);
    // True for the types that report a lost connection back again.
    static bool isRecovery(quint32 type);

private:
    static QString liveOnlyText(quint32 type);
};

} // namespace Talvenix
