#include "testregistry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The offscreen platform's own screen (800 x 800) is smaller than the main window's design
    // size, which would shrink the window; tests get a common desktop's screen instead.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVENIX_OFFSCREEN_SCREEN);
#ifdef ORVENIX_SCALE_FACTOR
    // The same screen scaled up, as a user may scale a desktop to read it more easily.
    qputenv("QT_SCALE_FACTOR", ORVENIX_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    return testsupport::runRegisteredTests(argc, argv);
}
