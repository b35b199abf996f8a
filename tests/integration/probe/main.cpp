#include "helper/Application.h"

#include <QByteArray>

// Start-up exactly as the program runs it, on the root document named by
// NORVALE_PROBE_ROOT (e.g. qrc:/probe/Restart.qml).
int main(int argc, char *argv[])
{
    return Application::run(argc, argv, QUrl(QString::fromUtf8(qgetenv("NORVALE_PROBE_ROOT"))));
}
