#pragma once

// Error numbers that load and import failures carry; the failure messages quote them.
enum class ErrorNumber : int {
    none = 0,
    overflow = 6,            // a number or a sum beyond the range of a double
    fileTooLarge = 7,        // larger than a quote file may be, or than the memory available
    subscriptOutOfRange = 9, // a capacity exceeded, or a field position outside 0..50
    tickerListedTwice = 10,  // the related group names one ticker twice
    notText = 52,            // holds NUL bytes: not single-byte text
    fileNotFound = 53,       // no file of that name
    notRegularFile = 54,     // a folder, a device or a pipe instead of a file
    deviceIO = 57,           // the file could not be read or written to its end
    diskFull = 61,           // no room left to write the file
    permissionDenied = 70,   // the file or a folder on its path is not accessible
    pathFileAccess = 75,     // an invalid path: a NUL in the name, a file where a folder should be
};
