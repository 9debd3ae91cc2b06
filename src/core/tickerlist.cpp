/*
 * Splits a typed ticker list at commas into names, and finds a repeated name by checking each name
 * against the names before it.
 */
#include "core/tickerlist.h"

#include <algorithm>

TickerList TickerList::parse(std::string_view text)
{
    TickerList list;
    list.names.emplace_back();
    for (char c : text) {
        if (c == ',') {
            // Checked before a name is added, so 49 commas still give 50 names, while a 50th comma
            // stops parsing with those 50 kept.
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

const std::string *TickerList::repeatedName() const
{
    for (auto name = names.begin(); name != names.end(); ++name)
        if (std::find(names.begin(), name, *name) != name)
            return &*name;
    return nullptr;
}
