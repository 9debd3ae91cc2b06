#pragma once

// The product's web address, shown by instructionsLabel and at the end of runHelpButton's help page.
inline constexpr const char *productAddress = "www.orvenix.example";
