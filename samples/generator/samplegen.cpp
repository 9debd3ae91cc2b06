// Writes the bundled sample quotes: INTC, CSCO, AMD and QQQQ over 500 business days in the
// default quote line layout (date YYYYMMDD, ticker, open, high, low, close, volume), the lines of
// each day together, days ascending. The moves are synthetic: a common market factor, a sector
// factor per stock and noise; QQQQ follows a weighted index of the three. Deterministic: a fixed
// seed and a fixed mapping of the generator's integers to numbers.
//
// Usage: orvenix-samplegen <output file>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int businessDays = 500;

class Draws {
public:
    // Uniform in (0, 1), never 0 or 1.
    double uniform() { return (static_cast<double>(generator()) + 0.5) / 4294967296.0; }

    // Standard normal by the Box-Muller transform.
    double normal()
    {
        const double radius = std::sqrt(-2 * std::log(uniform()));
        return radius * std::cos(6.283185307179586 * uniform());
    }

private:
    std::mt19937 generator{20070102};
};

struct Stock {
    const char *ticker;
    double close;
    double marketBeta;
    double sectorWeight;
    double noise;
    double baseVolume;
    double indexWeight; // share in the QQQQ index
};

// Business days only; the calendar starts on Tuesday 2 January 2007.
class Calendar {
public:
    int date() const { return year * 10000 + month * 100 + day; }
    void nextBusinessDay()
    {
        do {
            step();
        } while (weekday >= 5);
    }

private:
    void step()
    {
        weekday = (weekday + 1) % 7;
        static constexpr std::array<int, 13> monthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const int length = month == 2 && leap ? 29 : monthDays[static_cast<std::size_t>(month)];
        if (++day <= length)
            return;
        day = 1;
        if (++month > 12)
            month = 1, ++year;
    }

    int year = 2007, month = 1, day = 2;
    int weekday = 1; // Monday 0 .. Sunday 6
};

std::string quoteLine(int date, const char *ticker, double open, double close, Draws &draws, double volume)
{
    const double high = std::fmax(open, close) * (1 + 0.006 * draws.uniform());
    const double low = std::fmin(open, close) * (1 - 0.006 * draws.uniform());
    char line[160];
    std::snprintf(line, sizeof line, "%d,\t%s,\t%.2f,\t%.2f,\t%.2f,\t%.2f,\t%.0f\r\n", date, ticker, open, high, low,
                  close, volume);
    return line;
}

// Volume rises with the size of the day's move.
double volumeFor(double base, double move, Draws &draws)
{
    return std::round(base * (0.6 + 0.8 * draws.uniform() + 12 * std::fabs(move)));
}

std::string dayLines(int date, std::array<Stock, 3> &stocks, double &index, Draws &draws)
{
    const double market = 0.012 * draws.normal();
    const double semiconductors = 0.008 * draws.normal();
    const std::array<double, 3> sectors{semiconductors, 0.009 * draws.normal(), semiconductors};
    std::string lines;
    double indexMove = 0;
    for (std::size_t s = 0; s < stocks.size(); ++s) {
        Stock &stock = stocks[s];
        const double move = stock.marketBeta * market + stock.sectorWeight * sectors[s] + stock.noise * draws.normal();
        const double open = stock.close * (1 + 0.003 * draws.normal());
        stock.close *= std::exp(move);
        indexMove += stock.indexWeight * move;
        lines += quoteLine(date, stock.ticker, open, stock.close, draws, volumeFor(stock.baseVolume, move, draws));
    }
    indexMove = 0.7 * indexMove + 0.3 * market + 0.002 * draws.normal();
    const double indexOpen = index * (1 + 0.002 * draws.normal());
    index *= std::exp(indexMove);
    return lines + quoteLine(date, "QQQQ", indexOpen, index, draws, volumeFor(110e6, indexMove, draws));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvenix-samplegen <output file>\n");
        return 2;
    }
    std::array<Stock, 3> stocks{{{"INTC", 20.50, 1.0, 1.0, 0.010, 55e6, 0.40},
                                 {"CSCO", 26.80, 1.1, 1.0, 0.011, 48e6, 0.40},
                                 {"AMD", 14.20, 1.4, 1.6, 0.022, 24e6, 0.20}}};
    double index = 44.10;
    Draws draws;
    Calendar calendar;
    std::string text;
    for (int d = 0; d < businessDays; ++d, calendar.nextBusinessDay())
        text += dayLines(calendar.date(), stocks, index, draws);
    std::FILE *file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
