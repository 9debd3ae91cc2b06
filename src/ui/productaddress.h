#pragma once

// The product's web address, shown by Label31 and at the end of Command7's help page.
inline constexpr const char *productAddress = "www.orvenix.example";
