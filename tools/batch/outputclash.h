#pragma once

#include "walkforwardoptions.h"

#include <string>

// Why a walk-forward's outputs cannot be written as asked: --csv or --plot naming the quote file
// (the same device and inode, so also through a link or another hard link) or both naming one
// file. Empty when they are distinct.
[[nodiscard]] std::string outputClash(const WalkForwardOptions &walk, const std::string &quoteFile);
