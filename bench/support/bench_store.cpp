/*
 * Opens one copy of the shipped location database in a temporary home for a whole benchmark
 * program: a BenchStore made in main builds the shared Opened bundle, and store() and failures()
 * reach it only while that BenchStore lives.
 */
#include "bench/support/bench_store.h"

#include <cstdio>

namespace nuvar::bench {

namespace {

class NullMessages : public StoreMessages {
public:
    void showMessage(const QString&) override {}
};

struct Opened {
    QTemporaryDir home;
    RecordingFailureSink failures;
    NullMessages messages;
    LocationStore store{failures, messages, QStringLiteral("bench")};
};

std::unique_ptr<Opened> g_opened;

} // namespace

BenchStore::BenchStore() {
    g_opened = std::make_unique<Opened>();
    if (!g_opened->store.open(g_opened->home.filePath(QStringLiteral("nuvar.db")),
                              QStringLiteral(NUVAR_SHIPPED_DB)))
        std::fprintf(stderr, "cannot open %s\n", NUVAR_SHIPPED_DB);
}

BenchStore::~BenchStore() {
    g_opened.reset();
}

LocationStore& store() {
    return g_opened->store;
}

RecordingFailureSink& failures() {
    return g_opened->failures;
}

} // namespace nuvar::bench
