#include "net/kernelshare.h"

#include <algorithm>

KernelShare::Range KernelShare::part(int items) const
{
    constexpr int line = 16;
    const int lines = (items + line - 1) / line;
    const int first = lines * index_ / count_ * line;
    const int end = lines * (index_ + 1) / count_ * line;
    return {std::min(first, items), std::min(end, items)};
}

void KernelShare::meet() const
{
    if (meeting_)
        meeting_->arrive_and_wait();
}
