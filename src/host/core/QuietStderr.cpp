/*
 * Points the standard error descriptor at /dev/null, keeping a duplicate in mSaved; -1 there means
 * nothing to restore.
 */
#include "host/core/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace host {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    mSaved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (mSaved >= 0) ::dup2(null, STDERR_FILENO);
    ::close(null);
}

QuietStderr::~QuietStderr() {
    if (mSaved < 0) return;
    // Flushed before restoring, so text still buffered goes to /dev/null.
    std::fflush(stderr);
    ::dup2(mSaved, STDERR_FILENO);
    ::close(mSaved);
}

}  // namespace host
