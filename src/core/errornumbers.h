#pragma once

// Error numbers that load and import failures carry; the failure messages quote them.
enum class ErrorNumber : int {
    none = 0,
    overflow = 6,            // a number or a sum beyond the range of a double
    subscriptOutOfRange = 9, // a capacity exceeded, or a field position outside 0..50
    fileNotFound = 53,       // no file of that name
    deviceIO = 57,           // the file could not be read or written to its end
    permissionDenied = 70,   // the file or a folder on its path is not accessible
    pathFileAccess = 75,     // a folder, a device or an invalid path instead of a file
};
