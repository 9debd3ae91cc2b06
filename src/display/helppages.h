#pragma once

#include <cstddef>
#include <string>

// The help buttons, each under what it explains: the sensitivity bar, Reset and Run/Pause.
enum class HelpButton { sensitivity, reset, run };
inline constexpr std::size_t helpButtonCount = 3;

// The page a help button prints into the display. Lines are separated by line feeds.
[[nodiscard]] std::string helpPage(HelpButton button);
