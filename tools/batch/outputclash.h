#pragma once

#include "networkoptions.h"
#include "walkforwardoptions.h"

#include <string>

// Why a walk-forward's outputs cannot be written as asked: --csv or --plot naming the quote file
// (the same device and inode, so also through a link or another hard link) or both naming one
// file. Empty when they are distinct.
[[nodiscard]] std::string outputClash(const WalkForwardOptions &walk, const std::string &quoteFile);

// "--save-net names the quote file" when it does; empty otherwise.
[[nodiscard]] std::string networkOutputClash(const NetworkFileOptions &network, const std::string &quoteFile);
