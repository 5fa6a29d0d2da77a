/*
 * Turns a value's source into the word used in the dump; without a cache or fetch it is "default".
 */
#include "game/services/RemoteGenericData.h"

namespace game {

const char* RemoteSourceName(RemoteSource source) {
    switch (source) {
        case RemoteSource::Cache:
            return "cache";
        case RemoteSource::Fetch:
            return "fetch";
        case RemoteSource::Default:
            break;
    }
    return "default";
}

}  // namespace game
