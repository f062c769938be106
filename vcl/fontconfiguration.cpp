#include "vcl/private/fontconfiguration.h"

#include <thread>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#endif

namespace {

// Joined at the latest when the program ends, so that one that never draws a text does not end
// with the thread still reading.
struct TReader
{
    std::thread thread;
    ~TReader()
    {
        if (thread.joinable())
            thread.join();
    }
};
TReader reader;

} // namespace

void StartReadingFontConfiguration()
{
    if (reader.thread.joinable())
        return;
#if defined(__unix__) && !defined(__APPLE__)
    // fontconfig arrives with the toolkit that uses it, so it is looked up rather than linked:
    // where the toolkit goes without it, nothing is read. Its initialisation is thread-safe.
    if (auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
        reader.thread = std::thread(init);
#endif
}

void AwaitFontConfiguration()
{
    if (reader.thread.joinable())
        reader.thread.join();
}
