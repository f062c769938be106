#include "vcl/private/fontconfiguration.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#include <pthread.h>
#endif

namespace {

// Joined at the latest when the program ends, so that one that never draws a text does not end
// with the thread still reading.
struct TReader
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable done;
    bool reading = false;
    ~TReader()
    {
        if (thread.joinable())
            thread.join();
    }
};
TReader reader;

void WaitUntilRead()
{
    std::unique_lock lock(reader.mutex);
    reader.done.wait(lock, [] { return !reader.reading; });
}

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
    // A child forked meanwhile (Qt's D-Bus connection forks to launch a session bus) may
    // allocate before it executes anything; an allocator that is not fork-safe would find its
    // lock held by the reader for ever. So a fork waits until the reading is done.
    static const bool forkWaits = pthread_atfork(WaitUntilRead, nullptr, nullptr) == 0;
    (void)forkWaits;
    reader.reading = true;
    reader.thread = std::thread([init] {
        init();
        {
            const std::lock_guard lock(reader.mutex);
            reader.reading = false;
        }
        reader.done.notify_all();
    });
#endif
}

void AwaitFontConfiguration()
{
    if (reader.thread.joinable())
        reader.thread.join();
}
