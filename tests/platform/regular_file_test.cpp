/*
 * Tests the regular-file helpers and the terminal text escaping. Each RegularFileTest gets a fresh
 * QTemporaryDir; path() builds names inside it and write() fills a file there. failureText runs a
 * call and returns the description of the FailureError it throws, so each check looks for the
 * words that name the problem. The file tests check that readRegularFile, replaceRegularFile,
 * writeRegularFile and FileLock refuse anything but a regular file, respect the size limit and
 * ExistingFile::Keep, keep permissions, and leave no temporary files. TerminalText checks
 * escapeControls and the cutting done by quoteForMessage.
 */
#include "core/failure.h"
#include "platform/regular_file.h"
#include "platform/terminal_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace nuvar {
namespace {

// The description of the failure a call throws, or "" when it throws none.
std::string failureText(const std::function<void()>& call) {
    // Only FailureError is caught; any other exception escapes and fails the test.
    try {
        call();
    } catch (const FailureError& error) {
        return error.failure().description;
    }
    // Empty when nothing was thrown, so a later find(...) gives npos and the EXPECT_NE fails.
    return {};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which then fails the comparison with the
    // expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RegularFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Deleted with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(RegularFileTest, AnythingButARegularFileIsRefusedAtOnceAndNamed) {
    write("target", "precious");
    // On Unix QFile::link makes a symbolic link, so "link" points at "target".
    ASSERT_TRUE(QFile::link(path("target"), path("link")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    struct Case {
        QString path;
        const char* named;
    };
    for (const Case& c : {Case{path("link"), "a symbolic link"}, Case{path("fifo"), "a FIFO"},
                          Case{"/dev/zero", "a device"}, Case{path("folder"), "a folder"}}) {
        SCOPED_TRACE(c.path.toStdString());
        // Each kind must be refused with its own name in the description, for example "a FIFO" for
        // the pipe.
        EXPECT_NE(failureText([&] { readRegularFile(c.path, 1024); }).find(c.named), std::string::npos);
        // Replacing is tried only inside the temporary folder, so nothing is ever written at
        // /dev/zero.
        if (c.path.startsWith(dir.path())) {
            EXPECT_NE(failureText([&] { replaceRegularFile(c.path, "new"); }).find(c.named),
                      std::string::npos);
        }
        // The folder is left out of the lock check; every other kind must refuse to be locked.
        if (c.path != path("folder")) {
            EXPECT_NE(failureText([&] { FileLock lock(c.path, 0); }).find(c.named), std::string::npos);
        }
    }
    // The link's target keeps its bytes and the link stays a link, so no refusal followed the
    // link.
    EXPECT_EQ(bytesOf(path("target")), "precious");
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    // QDir::System is needed for the FIFO to be listed; the list must hold exactly the four
    // planted entries.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"fifo", "folder", "link", "target"}))
        << "no temporary file left behind";
}

TEST_F(RegularFileTest, ReadsWholeFilesUpToTheLimit) {
    // A missing file, or a path below a missing folder, gives an empty optional, not a failure.
    EXPECT_FALSE(readRegularFile(path("missing"), 10).has_value());
    EXPECT_FALSE(readRegularFile(path("missing/below"), 10).has_value());
    write("ten", "0123456789");
    // A file exactly at the limit (10 bytes, limit 10) is read; with a limit of 9 it is refused as
    // "larger than".
    EXPECT_EQ(readRegularFile(path("ten"), 10), QByteArray("0123456789"));
    EXPECT_NE(failureText([&] { readRegularFile(path("ten"), 9); }).find("larger than"), std::string::npos);
}

TEST_F(RegularFileTest, ReplacingKeepsThePermissionsAndLeavesNoTemporaryFile) {
    write("settings", "old");
    // Owner read and write only (0600) is set before the replacement, so the check after it shows
    // that the mode was carried over.
    ASSERT_TRUE(QFile::setPermissions(path("settings"), QFile::ReadOwner | QFile::WriteOwner));
    replaceRegularFile(path("settings"), "new");
    EXPECT_EQ(bytesOf(path("settings")), "new");
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path("settings")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Replacing also creates a file that did not exist yet.
    replaceRegularFile(path("fresh"), "made");
    EXPECT_EQ(bytesOf(path("fresh")), "made");
    // QDir::Hidden also lists dot-named files, so a leftover hidden temporary file would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"fresh", "settings"}));
}

// Keep writes only where nothing stands yet: a file already there (another process's copy) stays,
// and the new one is dropped without a trace.
TEST_F(RegularFileTest, KeepLeavesAFileAlreadyThere) {
    // Builds a writer callback that hands its captured bytes to the FileWriter in one call; the
    // bytes are captured by value and outlive the temporary.
    const auto fill = [](const QByteArray& bytes) {
        return [bytes](const FileWriter& write) { write(bytes.constData(), bytes.size()); };
    };
    EXPECT_TRUE(writeRegularFile(path("copy"), ExistingFile::Keep, fill("first")));
    // The second Keep write returns false and the first file's bytes stay.
    EXPECT_FALSE(writeRegularFile(path("copy"), ExistingFile::Keep, fill("second")));
    EXPECT_EQ(bytesOf(path("copy")), "first");
    // A failure while the bytes are made leaves neither a file nor a temporary one.
    EXPECT_NE(failureText([&] {
                  // Part of the content is written before DiskFull is raised, so the check is that
                  // a half-written file is removed.
                  writeRegularFile(path("failed"), ExistingFile::Replace, [](const FileWriter& write) {
                      write("part", 4);
                      raise(ErrorNumber::DiskFull);
                  });
              }).find("Disk full"),
              std::string::npos);
    // Only "copy" remains: the failed write left neither its target nor a hidden temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copy"});
}

TEST_F(RegularFileTest, ALockIsHeldByOneHolderAtATimeAndLeavesNoFile) {
    {
        // The first lock waits 0; the second waits 50 and fails with "held the lock" because the
        // first is still in scope.
        const FileLock first(path("lock"), 0);
        EXPECT_NE(failureText([&] { FileLock second(path("lock"), 50); }).find("held the lock"),
                  std::string::npos);
    }
    // Once the first lock is released at the end of the block, its lock file is gone.
    EXPECT_FALSE(QFileInfo::exists(path("lock")));
    // After the release a new lock succeeds, and its file exists while it is held.
    const FileLock again(path("lock"), 0);
    EXPECT_TRUE(QFileInfo::exists(path("lock")));
}

TEST(TerminalText, ControlsAreEscapedAndEchoesCut) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Printable text, including Arabic and other non-ASCII letters, stays as it is; C0 controls,
    // DEL, C1 controls and direction controls become escapes, and invalid UTF-8 bytes become \x
    // escapes one byte at a time.
    for (const Case& c : {
             Case{"plain Zürich", "plain Zürich"},
             Case{"two\nlines\r\tend", "two\\nlines\\r\\tend"},
             Case{"\x1b[31mred\x07\x7f", "\\x1b[31mred\\x07\\x7f"},
             Case{"C1 \xc2\x9b"
                  "2J",
                  "C1 \\u009b2J"},
             Case{"bad \xff\xc3 utf-8", "bad \\xff\\xc3 utf-8"},
             // Direction controls would turn the text that follows them around.
             Case{"evil\u202Eeman\u2066", "evil\\u202eeman\\u2066"},
             Case{"\u0645\u0643\u0629", "\u0645\u0643\u0629"},
         })
        EXPECT_EQ(escapeControls(c.text), c.escaped) << c.text;

    // Short text is only wrapped in single quotes.
    EXPECT_EQ(quoteForMessage("abc"), "'abc'");
    // 128 KiB of 'x' is cut to the first 80 characters followed by "..." inside the quotes.
    const std::string cut = quoteForMessage(std::string(128 * 1024, 'x'));
    EXPECT_EQ(cut, "'" + std::string(80, 'x') + "...'");
    // Characters, not bytes: a cut never splits a letter.
    EXPECT_EQ(quoteForMessage(std::string(100, 'x').replace(0, 1, "é"), 2), "'éx...'");
}

} // namespace
} // namespace nuvar
