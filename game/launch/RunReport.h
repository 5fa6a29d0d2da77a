#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The end-of-run summary that tests and tools read.
class RunReport {
  public:
    // Reads the state of the run that is ending.
    static nlohmann::json Collect();
    // To a file, or to standard output for "-". False with `error` set on failure.
    static bool Write(const nlohmann::json& report, const std::string& path, std::string& error);
};

}  // namespace game
