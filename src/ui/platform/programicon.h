#pragma once

#include <QIcon>

// The program's icon for its windows: every size rendered from packaging/orvenix.svg at build
// time and kept in the program as a resource, so it shows from the build folder as installed.
QIcon programIcon();
