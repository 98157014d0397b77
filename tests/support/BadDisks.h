/*
 * Makes file writes fail while an object lives. The constructors record the present state and
 * tighten it, and the destructors put it back, so objects that overlap must end in reverse order.
 */
#pragma once

#include <array>
#include <csignal>
#include <filesystem>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kabbit {

/// A disk with room for only a few bytes a file.
class NearlyFullDisk {
public:
    // Going past the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with EFBIG.
    NearlyFullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 16 bytes, so the destructor can raise it again without
        // privileges.
        const rlimit small{16, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

/// A folder that this thread can't write to, even as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
        syscall(SYS_capget, &header_, before_.data());
        Capabilities fewer = before_;
        // Root passes permission bits through this capability. The permitted set keeps it, so the
        // destructor can make it effective again.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, before_.data());
        permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    std::filesystem::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities before_{};
};

}  // namespace kabbit
