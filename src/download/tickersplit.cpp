#include "download/tickersplit.h"

#include "core/textutil.h"
#include "core/tickerlist.h"

#include <algorithm>

std::vector<std::string> splitTickerList(std::string_view list)
{
    std::string withoutTabs(list);
    std::erase(withoutTabs, '\t');
    std::vector<std::string> names = TickerList::parse(withoutTabs).names;
    std::erase_if(names, [](const std::string &name) { return hasControlCharacter(name); });
    return names;
}
