#pragma once

#include <optional>

namespace engine {

// What the operating system says of this process's memory.
class ProcessMemory {
public:
    // The most resident memory this program has held since it started, in MiB (Linux:
    // VmHWM). A parent's wait4 cannot tell this: the figure it reports carries over what
    // the parent itself held when it started the child.
    static std::optional<double> PeakResidentMb();
};

}  // namespace engine
