#include "game/launch/RunReport.h"

#include <cmath>
#include <iostream>

#include "engine/storage/TextFile.h"
#include "engine/time/Time.h"

namespace game {

nlohmann::json RunReport::Collect() {
    return {
        {"result", nullptr},
        // Rounded to the microsecond: sums of 1/60 s frames carry float noise.
        {"simSeconds", std::round(engine::Time::GameTime() * 1e6) / 1e6},
        {"frames", engine::Time::FrameCount()},
    };
}

bool RunReport::Write(const nlohmann::json& report, const std::string& path, std::string& error) {
    std::string text = report.dump(2) + "\n";
    if (path == "-") {
        std::cout << text << std::flush;
        return true;
    }
    return engine::TextFile::WriteAtomically(path, text, error);
}

}  // namespace game
