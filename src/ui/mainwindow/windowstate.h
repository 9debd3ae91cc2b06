#pragma once

#include <QRect>

#include <optional>
#include <string>

// The main window's place and size, whether the magnifier was shown and where the evaluation
// window was, remembered between runs in "window.ini" (Qt's INI format) beside the settings
// record in the data folder.
namespace windowstate {

struct Remembered {
    std::optional<QRect> geometry; // the client area on the screen
    bool magnifierShown = false;
    std::optional<QRect> evaluationGeometry; // the evaluation window's client area on the screen
};

// What the file under appDataPath holds. A missing file, one that is not a small regular file,
// a value that is not a plain number or word, and a geometry (of either window) that does not
// lie wholly within one present screen's area for windows are all left out.
[[nodiscard]] Remembered read(const std::string &appDataPath);
// False when the file could not be written, or is not a small regular file and so is left alone.
[[nodiscard]] bool write(const std::string &appDataPath, const Remembered &state);

} // namespace windowstate
