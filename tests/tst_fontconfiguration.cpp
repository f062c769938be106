// Reading the font configuration on a thread of its own, as the program starts, must leave the
// process safe to fork: Qt's D-Bus connection forks to launch a session bus, and the child
// allocates before it executes the launcher, which deadlocks under an allocator that is not
// fork-safe (the sanitizers') when the reader holds its lock. A fork waits for the reading.

#include "vcl/private/fontconfiguration.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> readingStarted = false, readingDone = false;

} // namespace

// Stands in for fontconfig's, which the reader finds by name: a slow reading whose end shows.
extern "C" int FcInit()
{
    readingStarted = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    readingDone = true;
    return 1;
}

class TestFontConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void forkWaitsUntilTheConfigurationIsRead();
};

void TestFontConfiguration::forkWaitsUntilTheConfigurationIsRead()
{
    StartReadingFontConfiguration();
    QTRY_VERIFY(readingStarted);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0)
        _exit(readingDone ? 0 : 1);
    const bool doneAtFork = readingDone;
    int status = -1;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(doneAtFork);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    AwaitFontConfiguration();
}

QTEST_APPLESS_MAIN(TestFontConfiguration)
#include "tst_fontconfiguration.moc"
