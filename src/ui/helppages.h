#pragma once

#include <string>

// The page a help button prints into the display: button 4 (Command4, the sensitivity),
// 5 (Command5, Reset) or 7 (Command7, Run/Pause). Lines are separated by line feeds; any other
// number gives an empty page.
std::string helpPage(int button);
