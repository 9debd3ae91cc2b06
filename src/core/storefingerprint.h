#pragma once

#include "core/marketdatastore.h"

#include <cstdint>

// A 64-bit FNV-1a hash of the prepared data a network trains on: the ticker names, the day count
// and every value of the columns in use. Equal data gives the same fingerprint on every machine;
// it tells data apart, and guards against nothing deliberate.
std::uint64_t storeFingerprint(const MarketDataStore &store);
