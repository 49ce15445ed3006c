#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace quorvin::testing {

// While it lives, the calling thread, and the threads it starts, meet file permissions as an
// ordinary user does, even when the tests run as root: the capabilities that override them are
// put aside (kept permitted, so they come back), never given up.
class FilePermissionsApply {
  public:
    // Throws when the capabilities cannot be read or set: the tests relying on file modes
    // would otherwise pass without testing anything.
    FilePermissionsApply() {
        __user_cap_data_struct reduced[2];
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            throw std::runtime_error("cannot read the thread's capabilities");
        reduced[0] = saved_[0];
        reduced[1] = saved_[1];
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &header_, reduced) != 0)
            throw std::runtime_error("cannot put the file capabilities aside");
    }
    ~FilePermissionsApply() { ::syscall(SYS_capset, &header_, saved_); }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

}  // namespace quorvin::testing
