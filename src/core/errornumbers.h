#pragma once

// Error numbers that load and import failures carry; the failure messages quote them.
namespace ErrorNumber {

constexpr int none = 0;
constexpr int overflow = 6;             // a number or a sum beyond the range of a double
constexpr int subscriptOutOfRange = 9;  // a capacity exceeded, or a field position outside 0..50
constexpr int deviceIO = 57;            // the file could not be read or written to its end
constexpr int permissionDenied = 70;    // the file or a folder on its path is not accessible
constexpr int fileNotFound = 53;        // no file of that name
constexpr int pathFileAccess = 75;      // a folder, a device or an invalid path instead of a file

} // namespace ErrorNumber
