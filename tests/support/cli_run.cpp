/*
 * Starts programs through QProcess with a chosen environment and gathers each one's exit status
 * and output. runProgram starts one and waits for it. runTogether starts every process before
 * waiting on any, so they run at the same time.
 */
#include "support/cli_run.h"

#include <QProcess>

#include <memory>

namespace nuvar::test {
namespace {

// One minute per wait.
constexpr int kTimeoutMs = 60000;

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment, const QString& outputFile) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process->setStandardOutputFile(outputFile);
    process->start(program, arguments);
    return process;
}

// status stays -1 when the wait times out (the process is killed and reaped) or when the exit is
// not normal. Output is read after that, so whatever was written before a kill is still returned.
CliRun finish(QProcess& process, int timeoutMs) {
    CliRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

CliRun runProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& outputFile) {
    return finish(*start(program, arguments, environment, outputFile), kTimeoutMs);
}

// Each wait gets its own timeout in turn, so the total can reach the number of runs times
// timeoutMs.
std::vector<CliRun> runTogether(const QString& program, const std::vector<QStringList>& argumentLists,
                                const QProcessEnvironment& environment, int timeoutMs) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : argumentLists)
        processes.push_back(start(program, arguments, environment, QString()));
    std::vector<CliRun> runs;
    for (const auto& process : processes)
        runs.push_back(finish(*process, timeoutMs));
    return runs;
}

QString cliPath() {
    // NUVAR_CLI_PATH is a macro defined by the build.
    return QStringLiteral(NUVAR_CLI_PATH);
}

} // namespace nuvar::test
