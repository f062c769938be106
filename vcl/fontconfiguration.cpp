#include "vcl/private/fontconfiguration.h"

#include <QFontDatabase>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#include <pthread.h>
#endif

namespace {

// What the reader does once fontconfig is read: fill the toolkit's font database too, once the
// toolkit has started, or nothing more when the fonts are wanted first.
enum class TNext { Undecided, FillDatabase, Stop };

// Joined at the latest when the program ends, so that one that never draws a text does not end
// with the thread still reading.
struct TReader
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool reading = false;
    TNext next = TNext::Undecided;
    ~TReader() { Finish(); }

    void Decide(TNext what)
    {
        {
            const std::lock_guard lock(mutex);
            if (next == TNext::Undecided)
                next = what;
        }
        changed.notify_all();
    }
    void Finish()
    {
        Decide(TNext::Stop);
        if (thread.joinable())
            thread.join();
    }
    // Runs `work` as reading, which a fork waits out.
    template <typename Work>
    void Read(std::unique_lock<std::mutex> &lock, Work work)
    {
        reading = true;
        lock.unlock();
        work();
        lock.lock();
        reading = false;
        changed.notify_all();
    }
};
TReader reader;

#if defined(__unix__) && !defined(__APPLE__)
// A child forked meanwhile (Qt's D-Bus connection forks to launch a session bus) may allocate
// before it executes anything; under an allocator that is not fork-safe it would find the lock
// the reader held at the fork held for ever. So a fork waits until no reading runs, and holds
// the reader off until it is done.
void BeforeFork()
{
    std::unique_lock lock(reader.mutex);
    reader.changed.wait(lock, [] { return !reader.reading; });
    lock.release();
}

void AfterFork()
{
    reader.mutex.unlock();
}
#endif

} // namespace

void StartReadingFontConfiguration()
{
    if (reader.thread.joinable())
        return;
#if defined(__unix__) && !defined(__APPLE__)
    // fontconfig arrives with the toolkit that uses it, so it is looked up rather than linked:
    // where the toolkit goes without it, nothing is read. Its initialisation is thread-safe.
    auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    static const bool forkWaits = pthread_atfork(BeforeFork, AfterFork, AfterFork) == 0;
    (void)forkWaits;
    reader.thread = std::thread([init] {
        std::unique_lock lock(reader.mutex);
        reader.Read(lock, init);
        reader.changed.wait(lock, [] { return reader.next != TNext::Undecided; });
        // The database's functions are thread-safe; the first use of a font waits for this.
        if (reader.next == TNext::FillDatabase)
            reader.Read(lock, [] { QFontDatabase::families(); });
    });
#endif
}

void FillFontDatabaseAlongside()
{
    reader.Decide(TNext::FillDatabase);
}

void AwaitFontConfiguration()
{
    reader.Finish();
}
