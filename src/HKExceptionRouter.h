#pragma once

namespace Talvenix {

// HCNetSDK keeps one exception callback for the whole process; a second registration
// would replace the first. Live and playback channels therefore share this one, which
// offers every exception to both handle tables.
class HKExceptionRouter
{
public:
    // Registers the callback once; a failed registration is tried again on the next call.
    static void install();
};

} // namespace Talvenix
