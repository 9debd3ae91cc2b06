/*
 * Builds the text of each help button's page and hands it out by button. Each page is a list of
 * Line entries joined by page, which puts a line's line feeds before its text and the same indent
 * before every text, so a page starts with line feeds and ends without one.
 */
#include "display/helppages.h"

#include "display/productaddress.h"

#include <initializer_list>

namespace {

// Each text after the given number of blanks; a line feed before every text marked so, and the
// given number of line feeds ahead of the first.
struct Line {
    int lineFeeds;
    const char *text;
};

// page(29, {{4, "x"}}) gives four line feeds, 29 blanks and x; a Line with zero line feeds would
// continue the text before it on the same printed line.
std::string page(int indent, std::initializer_list<Line> lines)
{
    std::string text;
    for (const Line &line : lines)
        text += std::string(line.lineFeeds, '\n') + std::string(indent, ' ') + line.text;
    return text;
}

std::string sensitivityPage()
{
    return page(
        28, {{1, "Start with a high sensitivity. This is the 'early learning'. All variables are affected equally."},
             {1, "If sensitivity is too high, the net will never settle correctly later. Whenever this happens, "
                 "press Reset "},
             {1, "to erase learning, and press Run/Pause."},
             {2, "Then set a moderate sensitivity for a longer run. "},
             {2, "The sensitivity is set to zero while checking closeness of match between the two curves."},
             {1, "When the sensitivity is set to zero, the net is blinded to the blue curve, and consctructs"},
             {1, "the green curve while seeing only shares and volumes from the time indicated by the red curve "},
             {1, "only; and any fit is due to the learned calculation."}});
}

std::string resetPage()
{
    return page(29, {{4, "Press Reset if the neural network becomes unstable, to intentionally erase learning."}});
}

std::string runPage()
{
    // Kept in a named string because a Line holds only a pointer: more lives to the end of the
    // function, so more.c_str() stays valid until page has copied its text.
    const std::string more = std::string("continue to match when sensitivity is zero. More information is at ") +
                             productAddress;
    return page(26, {{3, "Pressing 'Run' will run the net. You may stop it and restart without erasing the learning.  "
                         "You may display tickers while it is running."},
                     {1, "During each iteration the net learns better how to combine all loaded volumes and prices to "
                         "construct green curves which most closely"},
                     {1, "match the advance blue curves. Not all graphs need to match, but the one you are trying to "
                         "relate to loaded volumes and prices should"},
                     {1, more.c_str()}});
}

} // namespace

std::string helpPage(HelpButton button)
{
    switch (button) {
    case HelpButton::sensitivity:
        return sensitivityPage();
    case HelpButton::reset:
        return resetPage();
    case HelpButton::run:
        return runPage();
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer; it
    // gives an empty page.
    return {};
}
