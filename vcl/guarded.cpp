#include "vcl/guarded.h"

namespace {

TExceptionHandler installedHandler = nullptr;

} // namespace

void SetExceptionHandler(TExceptionHandler handler)
{
    installedHandler = handler;
}

void HandleException(const std::exception &e)
{
    if (installedHandler)
        installedHandler(e);
}
