#pragma once

// Runs a program as a user would (no shell between), waiting for it to end, with what it wrote on
// each stream. nuvar-cli from the build tree is the usual one.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvar::test {

struct CliRun {
    int status = -1; // -1: it did not start, did not end on its own in time, or crashed
    QString out;
    QString err;
};

// With an output file named, standard output goes there and out stays empty (/dev/full shows
// what a failed write does).
CliRun runProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  const QString& outputFile = QString());

// One run for each list of arguments, all started before any is waited for: users at the same moment.
std::vector<CliRun>
runTogether(const QString& program, const std::vector<QStringList>& argumentLists,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            int timeoutMs = 60000);

// The built nuvar-cli.
QString cliPath();
inline CliRun runCli(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return runProgram(cliPath(), arguments, environment);
}

} // namespace nuvar::test
