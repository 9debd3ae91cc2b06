/*
 * Maps the scroll bar value and level count to a learning rate.
 */
#include "net/sensitivity.h"

#include <cmath>

double rateFromSensitivity(double value, double levelCount)
{
    if (value > sensitivity::lastLearning)
        return 0.0;
    return std::exp(3 * levelCount + 12 * (0.5 - value / sensitivity::maximum) - 9);
}
