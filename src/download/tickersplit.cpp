#include "download/tickersplit.h"

#include "core/tickerlist.h"

#include <algorithm>

std::vector<std::string> splitTickerList(std::string_view list)
{
    std::string withoutTabs(list);
    std::erase(withoutTabs, '\t');
    return TickerList::parse(withoutTabs).names;
}
