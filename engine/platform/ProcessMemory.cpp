/*
 * Scans the kernel's status text for one line and turns its kB into MiB, so 2048 gives 2; nullopt
 * without it.
 */
#include "engine/platform/ProcessMemory.h"

#include <fstream>
#include <string>

namespace engine {

std::optional<double> ProcessMemory::PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // in kB
    return std::nullopt;
}

}  // namespace engine
