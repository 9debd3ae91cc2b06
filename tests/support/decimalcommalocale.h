#pragma once

#include <clocale>
#include <cstring>
#include <string>

// The process's C locale set to a German one for the guard's life, as Qt sets it from LANG: printf
// then writes "2,5" for 2.5. active() tells whether the locale exists and uses the comma.
class DecimalCommaLocale {
public:
    static constexpr const char *name = "de_DE.UTF-8";

    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, name); }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale &) = delete;
    DecimalCommaLocale &operator=(const DecimalCommaLocale &) = delete;

    static bool active() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

private:
    std::string previous_;
};
