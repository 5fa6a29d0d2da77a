// Any bytes as the services' settings file: it is read or refused with the file's name,
// and a key that is taken has the attribution service's form.
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "game/services/ServiceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::path file = fuzz::FuzzScratch::Write(data, size, "settings.json");
    std::string error;
    auto settings = game::ServiceSettings::Read(file, error);
    if (!settings) {
        if (error.rfind(file.string() + ": ", 0) != 0) __builtin_trap();
        return 0;
    }
    const std::string& key = settings->attributionKey;
    if (!key.empty() && key.size() != 32) __builtin_trap();
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) __builtin_trap();
    return 0;
}
