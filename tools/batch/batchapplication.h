#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of orvenix-batch: a GUI application on the offscreen platform when
// --plot asks for a drawing (its texts need the fonts), else a core application. It never opens
// a window.
std::unique_ptr<QCoreApplication> batchApplication(int &argc, char **argv);
