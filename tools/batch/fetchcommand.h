#pragma once

#include "fetchoptions.h"

#include "download/servicehosts.h"

#include <cstdio>

class Fetcher;

// Fetches the tickers with the window's download run, but on through every ticker: the file is
// written beside and renamed into place when every ticker came (the temporary files of killed
// fetches removed first), and each ticker's line goes to `messages`. The exit status: 0 when every
// ticker came, exitStatus::someTickers when some did, exitStatus::noData when none did (the file
// is left alone in both), exitStatus::notWritten when the file could not be written (the system's
// reason named).
int runFetch(const FetchOptions &options, const ServiceHosts &hosts, Fetcher &fetcher, std::FILE *messages);
// The same against the services' current hosts, with the messages on standard error.
int runFetch(const FetchOptions &options);
