#pragma once

#include <Qt>

// A window owned by another: a dialog to the window manager (WM_TRANSIENT_FOR its owner), so it
// stays in front of its owner, yet not modal; a title bar with its system menu and close button.
inline constexpr Qt::WindowFlags ownedWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
