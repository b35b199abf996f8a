#pragma once

#include <QObject>
#include <QString>

namespace Talvenix {

// Chinese texts for the vendors' SDK error codes. The tables are compiled in and the class
// keeps no state, so every function may be called from any thread; the meta-object is here
// only to give the texts their translation context.
class ErrorMessage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // HCNetSDK last-error codes, including the RTSP, PlayCtrl and audio codec codes the SDK
    // reports through the same call. Empty for a code the SDK does not define.
    static QString getHKErrorMessage(int code);

    // Dahua network SDK error numbers with the top bit already cleared. Empty for a code the
    // SDK does not define.
    static QString getDHErrorMessage(int code);

    // "错误:" followed by the reason of a failed Dahua login, or by "未知！".
    static QString getDHLoginErrorMessage(int code);
};

} // namespace Talvenix
