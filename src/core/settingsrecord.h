#pragma once

#include "core/errornumbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A text field of fixed width as the settings record stores it: single-byte text, blank-padded
// on the right, cut to the width. A field whose first byte is NUL counts as not set.
template <std::size_t Width> struct FixedText {
    static constexpr std::size_t width = Width;

    std::array<char, Width> bytes{};

    void assign(std::string_view text)
    {
        bytes.fill(' ');
        text.copy(bytes.data(), Width);
    }
    bool isSet() const { return bytes[0] != '\0'; }
    // The whole field, padding included, up to a NUL: a field cut short by a short file ends there.
    std::string text() const { return std::string(bytes.data(), std::find(bytes.begin(), bytes.end(), '\0')); }
    // The text without the blanks that pad it: what a box shows, so that selecting it or moving
    // to its end keeps the text in view. Written back, it pads to the same bytes.
    std::string unpaddedText() const
    {
        std::string shown = text();
        shown.erase(shown.find_last_not_of(' ') + 1);
        return shown;
    }
};

struct SettingsReading;

// The one record of "orvenix.ini": exactly 284 bytes, no header, no terminator.
// A new record is all NUL, so every text field starts out not set.
struct SettingsRecord {
    static constexpr std::size_t recordLength = 284;

    FixedText<20> tickColumn;
    FixedText<20> volColumn;
    FixedText<20> closeColumn;
    FixedText<20> dateColumn;
    FixedText<100> tickerList;
    std::array<unsigned char, 4> reserved{}; // never interpreted; written back as read
    FixedText<100> quoteFile;

    [[nodiscard]] std::string encode() const;
    // Fewer than 284 bytes fill the record's start and leave the rest NUL, so the fields they
    // hold whole or in part are set; bytes beyond the first record are ignored.
    [[nodiscard]] static SettingsRecord decode(std::string_view bytes);

    // A missing or unreadable file gives a new record, a short one what it holds; the reading says
    // which.
    [[nodiscard]] static SettingsReading readFile(const std::string &path);
    // Replaces the file with the record, written beside it and renamed into place; false when
    // that failed, and the old file is then left as it was.
    [[nodiscard]] bool writeFile(const std::string &path) const;
};

struct SettingsReading {
    SettingsRecord record;
    // none also for a missing or short file. Any other number: the file exists but could not be
    // read, so writing it would replace settings that were never seen.
    ErrorNumber errorNumber = ErrorNumber::none;

    bool mayBeReplaced() const { return errorNumber == ErrorNumber::none; }
};
