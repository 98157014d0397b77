#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kabbit::platform {

/// Discards what the whole process writes to stderr for as long as it lives.
class MutedStderr {
public:
    MutedStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (saved_ >= 0) MoveOntoStderr(open("/dev/null", O_WRONLY));
    }
    ~MutedStderr() { MoveOntoStderr(saved_); }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    static void MoveOntoStderr(int descriptor) {
        if (descriptor < 0) return;
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int saved_;
};

}  // namespace kabbit::platform
