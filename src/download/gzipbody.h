#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a gzip body (one or more members, as HTTP's "Content-Encoding: gzip" carries it),
// or none when the body is not gzip, is cut before a member's end or decodes to more than
// maxBytes.
std::optional<std::string> gunzipBody(std::string_view body, std::size_t maxBytes);
