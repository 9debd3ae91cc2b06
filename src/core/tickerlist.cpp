#include "core/tickerlist.h"

TickerList TickerList::parse(std::string_view text)
{
    TickerList list;
    list.names.emplace_back();
    for (char c : text) {
        if (c == ',') {
            if (static_cast<int>(list.names.size()) == maxNames) {
                list.tooMany = true;
                return list;
            }
            list.names.emplace_back();
        } else if (c != ' ') {
            list.names.back() += c;
        }
    }
    return list;
}
