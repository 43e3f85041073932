#pragma once

// A user's copy of the shipped database for the benchmarks. One BenchStore lives in main, made
// after the application and gone before it: the store's connection must close while Qt's SQL
// driver is still loaded (a store left to static clean-up closed it after, and crashed).

#include "core/failure.h"
#include "locations/store/location_store.h"

#include <QTemporaryDir>

#include <memory>

namespace nuvar::bench {

class BenchStore {
public:
    BenchStore();
    ~BenchStore();
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
};

// The store and the failures it reported; only while a BenchStore lives.
LocationStore& store();
RecordingFailureSink& failures();

} // namespace nuvar::bench
