/*
 * Both Yahoo! entries name the same host; their requests differ only by path.
 */
#include "download/servicehosts.h"

ServiceHosts ServiceHosts::current()
{
    return {"https://query1.finance.yahoo.com", "https://www.google.com", "https://www.msn.com",
            "https://query1.finance.yahoo.com"};
}
