#pragma once

// Runs a program as a user would (no shell between), waiting for it to end, with what it wrote on
// each stream. nuvar-cli from the build tree is the usual one.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace nuvar::test {

struct CliRun {
    int status = -1; // -1: it did not end on its own within a minute, or it crashed
    QString out;
    QString err;
};

CliRun runProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The built nuvar-cli.
QString cliPath();
inline CliRun runCli(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return runProgram(cliPath(), arguments, environment);
}

} // namespace nuvar::test
