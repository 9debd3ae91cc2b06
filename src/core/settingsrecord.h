#pragma once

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
    // The whole field, padding included.
    std::string text() const { return std::string(bytes.data(), Width); }
};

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
    // Fewer than 284 bytes give a new record; bytes beyond the first record are ignored.
    [[nodiscard]] static SettingsRecord decode(std::string_view bytes);

    // A missing, short or unreadable file gives a new record.
    [[nodiscard]] static SettingsRecord readFile(const std::string &path);
    // False when the record could not be written whole.
    [[nodiscard]] bool writeFile(const std::string &path) const;
};
