#pragma once

#include "net/savednetwork.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The network file (*.orvnet): little-endian, magic bytes and a version first. Reading checks
// every field and refuses the whole file at the first one out of bounds.
namespace networkfile {

inline constexpr std::string_view magic{"ORVNET\x1a\n", 8};
inline constexpr std::uint32_t version = 1;
// Far above the largest shape's file (about 340 kB): anything longer is not one.
inline constexpr std::size_t maxBytes = std::size_t{4} << 20;

struct ReadResult {
    std::optional<SavedNetwork> network;
    std::string error; // why the bytes are not a network file, when network is empty
};

std::string encode(const SavedNetwork &network);
[[nodiscard]] ReadResult decode(std::string_view bytes);

// The file at `path`, read up to maxBytes; the error names the file.
[[nodiscard]] ReadResult read(const std::string &path);
// Writes the file beside and renames it into place; the reason of a failure, empty on success.
[[nodiscard]] std::string write(const std::string &path, const SavedNetwork &network);

} // namespace networkfile
