/*
 * Counts every added cell but keeps the text of the first five only.
 */
#include "sweep/cellnames.h"

void CellNames::add(int index)
{
    if (++count_ <= shown)
        named_ += (named_.empty() ? "" : ", ") + std::to_string(index);
}

std::string CellNames::text() const
{
    return count_ > shown ? named_ + " and " + std::to_string(count_ - shown) + " more" : named_;
}
