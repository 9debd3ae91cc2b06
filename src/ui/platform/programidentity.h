#pragma once

// The names the desktop knows the program by: the application name, which X11 window managers read
// as the windows' WM_CLASS and the desktop entry names as StartupWMClass, and the desktop entry's
// own name, which Wayland compositors match windows to. Set once, before the first window.
void setProgramIdentity();

// The WM_CLASS class of the program's windows, as the desktop entry's StartupWMClass must read.
inline constexpr char programWindowClass[] = "orvenix";
