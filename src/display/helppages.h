#pragma once

#include <string>

// The page a help button prints into the display: button 4 (sensitivityHelpButton, the sensitivity),
// 5 (resetHelpButton, Reset) or 7 (runHelpButton, Run/Pause). Lines are separated by line feeds; any other
// number gives an empty page.
std::string helpPage(int button);
