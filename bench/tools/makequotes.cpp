// Writes the loader benchmarks' quote file: makequotes <path>.
#include "quotegenerator.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makequotes <output file>\n");
        return 2;
    }
    const std::string text = quotegenerator::makeQuotes();
    std::FILE *file = std::fopen(argv[1], "wb");
    // Opening, writing and closing are each checked; close is checked because buffered bytes can
    // still fail to reach the file there. Any failure prints the path's error and exits 1.
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    // The line count is computed, not counted: 500 tickers × 250 days = 125000 lines.
    std::printf("%s: %zu bytes, %d lines\n", argv[1], text.size(),
                quotegenerator::tickerCount * quotegenerator::dayCount);
    return 0;
}
