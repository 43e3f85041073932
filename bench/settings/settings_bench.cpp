// Loading the settings from a registry file that other programs have filled: 10 MB of values in
// keys of their own beside the fourteen settings. The target is under a second for the whole
// load (the desktop program reads the settings several times at its start).

#include "settings/program_paths.h"
#include "settings/registry_document.h"
#include "settings/settings_store.h"
#include "settings/utility.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qsizetype kFileBytes = 10 * 1024 * 1024;

// A registry of about kFileBytes: the settings of a first run, then one key of another program
// holding values until the size is reached, then a few keys more.
QByteArray bigRegistry(const nuvar::ProgramPaths& paths) {
    nuvar::RegistryDocument document;
    const QString settings = QStringLiteral("HKEY_LOCAL_MACHINE\\") + nuvar::settingsKeyPath(paths);
    for (const auto& [name, value] : nuvar::firstRunValues(paths))
        document.setRawValue(settings, name, nuvar::encodeRegistryValue(value));
    const QString other = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\another\\program");
    QByteArray bytes = document.serialize();
    for (int i = 0; bytes.size() < kFileBytes; ++i) {
        QByteArray lines;
        for (int j = 0; j < 1000; ++j)
            lines += "Value" + QByteArray::number(i * 1000 + j) + "=\"some text of a setting " +
                     QByteArray::number(j) + "\"\n";
        if (i % 50 == 0)
            bytes += "\n[" + other.toUtf8() + "\\Part" + QByteArray::number(i) + "]\n";
        bytes += lines;
    }
    return bytes;
}

struct Fixture {
    Fixture()
        : paths(nuvar::ProgramPaths::forExecutable(home.filePath(QStringLiteral("bin/nuvar")))),
          file(home.filePath(QStringLiteral("registry.ini"))) {
        bytes = bigRegistry(paths);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
    QTemporaryDir home;
    nuvar::ProgramPaths paths;
    QString file;
    QByteArray bytes;
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

// The settings as the program loads them: one reading of the file for the fourteen values.
void loadSettings10MB(benchmark::State& state) {
    Fixture& f = fixture();
    nuvar::Utility utility(f.file);
    std::size_t failures = 0;
    for (auto _ : state) {
        nuvar::RecordingFailureSink sink;
        const nuvar::SettingsRecord record = nuvar::loadSettings(utility, f.paths, sink);
        benchmark::DoNotOptimize(record.transparency);
        failures += sink.texts.size();
    }
    state.counters["bytes"] = static_cast<double>(f.bytes.size());
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(loadSettings10MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// One parse of the file's bytes into the indexed document.
void parse10MB(benchmark::State& state) {
    const QByteArray& bytes = fixture().bytes;
    for (auto _ : state) {
        const nuvar::RegistryDocument document = nuvar::RegistryDocument::parse(bytes);
        benchmark::DoNotOptimize(document.damagedLines().size());
    }
}
BENCHMARK(parse10MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// A file of 10 MB in small keys of one value each (about 180,000 of them): the parse must stay
// linear in time and small in memory whatever shape the file has. "parse_peak_mb" is how far the
// parse raised the process's peak resident size above where it stood with the file's bytes in
// memory (run this benchmark alone, before any other has raised the peak).
QByteArray manySections() {
    QByteArray bytes;
    bytes.reserve(kFileBytes + 100);
    for (int i = 0; bytes.size() < kFileBytes; ++i)
        bytes += "[HKEY_LOCAL_MACHINE\\Software\\another\\Key" + QByteArray::number(i) + "]\nvalue=\"x\"\n";
    return bytes;
}

double peakResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0.0;
}

void parse10MBOfSmallKeys(benchmark::State& state) {
    const QByteArray bytes = manySections();
    const double before = peakResidentMegabytes();
    for (auto _ : state) {
        const nuvar::RegistryDocument document = nuvar::RegistryDocument::parse(bytes);
        benchmark::DoNotOptimize(document.damagedLines().size());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["parse_peak_mb"] = peakResidentMegabytes() - before;
}
BENCHMARK(parse10MBOfSmallKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

// One change (a value written) on the 10 MB file: read, parse, write and rename under the lock.
void writeValue10MB(benchmark::State& state) {
    Fixture& f = fixture();
    nuvar::Utility utility(f.file);
    int value = 0;
    for (auto _ : state)
        utility.WriteRegValue(nuvar::settingsKeyPath(f.paths), QStringLiteral("transparency"), ++value % 256);
}
BENCHMARK(writeValue10MB)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
