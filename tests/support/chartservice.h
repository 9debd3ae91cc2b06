#pragma once

#include "support/loopbackserver.h"

#include <QByteArray>
#include <QList>

// A stand-in for today's quote services: the old quote tables are gone (404) and only the chart
// data answers, gzip-coded; a client whose User-Agent is not a current browser's gets 429 for
// everything. Each known ticker has two days, 2 and 3 January 2024, its close naming the ticker
// (closeOf). "XYZ" is unknown (404).
namespace chartservice {

LoopbackServer::RequestHandler handler();
// The close of both days of a ticker the imitation knows.
int closeOf(const QByteArray &ticker);
// What a download of these tickers writes, in their order.
QByteArray quoteLines(const QList<QByteArray> &tickers);

} // namespace chartservice
