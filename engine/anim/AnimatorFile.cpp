/*
 * Reads animator controllers from JSON and checks them as it goes, so that Animator can rely on
 * their shape. Load parses the file and hands each named entry to ReadController, which reads the
 * states through ReadState and ReadKey and then checks the names that link them. Each reader is
 * given the path of its field and throws a JsonRefusal naming it at the first problem. Load turns
 * that into the error text and returns nothing, so one bad entry refuses the whole file.
 */
#include "engine/anim/AnimatorFile.h"

#include "engine/platform/AssetFolder.h"
#include "engine/storage/JsonReader.h"

namespace engine {
namespace {

using Json = JsonReader::Json;

// Long enough for any interface animation; keeps times and key counts sane.
constexpr float kLongest = 600;
// The limit for each number of a key's value, in both directions.
constexpr float kLargest = 100000;

// A key is a pair such as [0.5, 1] or [0.5, [1, 0, 0, 1]]; a bare number counts as one value.
// `count` is shared by the keys of a track: 0 means not known yet, the first key sets it, and
// later keys must match it.
AnimationKey ReadKey(const Json& value, const std::string& field, int& count) {
    if (!value.is_array() || value.size() != 2) throw JsonRefusal(field, "expected [time, value]");
    AnimationKey key;
    key.time = JsonReader::Number(value[0], field + "[0]", 0, kLongest);
    const Json& v = value[1];
    int n = v.is_array() ? static_cast<int>(v.size()) : 1;
    if (n < 1 || n > 4) throw JsonRefusal(field + "[1]", "expected a number or 1 to 4 numbers");
    if (count != 0 && n != count)
        throw JsonRefusal(field + "[1]",
                          "expected " + std::to_string(count) + " numbers like the first key");
    count = n;
    for (int i = 0; i < n; ++i)
        key.value[i] =
            JsonReader::Number(v.is_array() ? v[i] : v, field + "[1]", -kLargest, kLargest);
    return key;
}

// Duration is read before the tracks because every key is checked against it. The next state is
// only stored here, since it may name a state that has not been read yet; ReadController checks
// it.
AnimationState ReadState(const std::string& name, const Json& value, const std::string& field) {
    JsonReader::Object(value, field, {"duration", "loop", "next", "tracks", "frames"});
    AnimationState state;
    state.name = name;
    // Without a duration the state keeps 0, and any key later than 0 is then refused.
    if (value.contains("duration"))
        state.duration = JsonReader::Number(value["duration"], field + ".duration", 0, kLongest);
    if (value.contains("loop")) state.loop = JsonReader::Flag(value["loop"], field + ".loop");
    if (value.contains("next")) state.next = JsonReader::Text(value["next"], field + ".next", true);
    if (value.contains("tracks")) {
        const Json& tracks = value["tracks"];
        if (!tracks.is_array()) throw JsonRefusal(field + ".tracks", "expected a list");
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string at = field + ".tracks[" + std::to_string(i) + "]";
            JsonReader::Object(tracks[i], at, {"property", "ease", "keys"});
            AnimationTrack track;
            // A missing field is passed on as a null value, so the reader that checks the text
            // also handles its absence.
            track.property =
                JsonReader::Text(tracks[i].value("property", Json()), at + ".property", true);
            if (tracks[i].contains("ease")) {
                auto ease = Easing::FromName(JsonReader::Text(tracks[i]["ease"], at + ".ease"));
                if (!ease)
                    throw JsonRefusal(at + ".ease", "unknown easing " + tracks[i]["ease"].dump());
                track.ease = *ease;
            }
            // The value comes back as a temporary, and binding it to a const reference keeps it
            // alive to the end of the loop body.
            const Json& keys = tracks[i].value("keys", Json());
            if (!keys.is_array() || keys.empty())
                throw JsonRefusal(at + ".keys", "expected a list of [time, value]");
            // Starts at 0 for each track, so tracks of one state may have different numbers of
            // values.
            int count = 0;
            for (size_t k = 0; k < keys.size(); ++k) {
                std::string keyAt = at + ".keys[" + std::to_string(k) + "]";
                track.keys.push_back(ReadKey(keys[k], keyAt, count));
                // Animator::Apply stops at the first key at or after the time, so it needs the
                // keys in order. Equal times are allowed and make a jump: with keys at 0, 1 and 1,
                // time 1 gives the second key's value and any later time the third's.
                if (k > 0 && track.keys[k].time < track.keys[k - 1].time)
                    throw JsonRefusal(keyAt, "goes back in time");
                // A key exactly at the duration is accepted, and is what the state ends on. A
                // later one could never be reached, as a state's time stops at its duration.
                if (track.keys[k].time > state.duration)
                    throw JsonRefusal(keyAt, "lies beyond the state's duration");
            }
            track.count = count;
            state.tracks.push_back(std::move(track));
        }
    }
    // Unlike keys, pictures carry no times: only their order and number matter, as the duration is
    // divided among them.
    if (value.contains("frames")) {
        const Json& frames = value["frames"];
        if (!frames.is_array()) throw JsonRefusal(field + ".frames", "expected a list");
        for (size_t i = 0; i < frames.size(); ++i) {
            std::string at = field + ".frames[" + std::to_string(i) + "]";
            JsonReader::Object(frames[i], at, {"property", "names"});
            FrameTrack track;
            track.property =
                JsonReader::Text(frames[i].value("property", Json()), at + ".property", true);
            const Json& names = frames[i].value("names", Json());
            if (!names.is_array() || names.empty())
                throw JsonRefusal(at + ".names", "expected a list of art names");
            for (size_t k = 0; k < names.size(); ++k)
                track.frames.push_back(
                    JsonReader::Text(names[k], at + ".names[" + std::to_string(k) + "]", true));
            state.frameTracks.push_back(std::move(track));
        }
    }
    return state;
}

// The states are read first because the initial state, the next states and both ends of each
// transition are looked up among them.
AnimatorController ReadController(const std::string& name, const Json& value) {
    JsonReader::Object(value, name, {"initial", "states", "transitions"});
    AnimatorController c;
    c.name = name;
    const Json& states = value.value("states", Json());
    if (!states.is_object() || states.empty())
        throw JsonRefusal(name + ".states", "expected an object of named states");
    for (const auto& [stateName, state] : states.items())
        c.states.push_back(
            ReadState(stateName, state, std::string(name).append(".states.").append(stateName)));
    c.initial = JsonReader::Text(value.value("initial", Json()), name + ".initial", true);
    // A controller that passes here always has a state for Animator::SetController to start with.
    if (!c.Find(c.initial)) throw JsonRefusal(name + ".initial", "no state \"" + c.initial + "\"");
    // A second pass over the finished list, so a state may lead to one that was read after it, or
    // back to itself.
    for (const AnimationState& s : c.states)
        if (!s.next.empty() && !c.Find(s.next))
            throw JsonRefusal(name + ".states." + s.name + ".next", "no state \"" + s.next + "\"");
    if (value.contains("transitions")) {
        const Json& list = value["transitions"];
        if (!list.is_array()) throw JsonRefusal(name + ".transitions", "expected a list");
        // The list order is kept and matters: when several transitions could be taken, Animator
        // uses the first.
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = name + ".transitions[" + std::to_string(i) + "]";
            JsonReader::Object(list[i], at, {"from", "trigger", "to"});
            AnimationTransition t;
            t.from = JsonReader::Text(list[i].value("from", Json()), at + ".from", true);
            // "any" is a reserved word here, tested before the state names. It is stored as an
            // empty name, which Animator::TakeTrigger matches against whichever state is playing.
            if (t.from == "any")
                t.from.clear();
            else if (!c.Find(t.from))
                throw JsonRefusal(at + ".from", "no state \"" + t.from + "\"");
            t.trigger = JsonReader::Text(list[i].value("trigger", Json()), at + ".trigger", true);
            t.to = JsonReader::Text(list[i].value("to", Json()), at + ".to", true);
            if (!c.Find(t.to)) throw JsonRefusal(at + ".to", "no state \"" + t.to + "\"");
            c.transitions.push_back(std::move(t));
        }
    }
    return c;
}

}  // namespace

// On failure the error is filled in and nothing is returned, not even the controllers already
// read. A refusal names the place, for example menu.states.show.tracks[0].keys[1] for a controller
// called menu. Only JsonRefusal is caught here.
std::optional<AnimatorLibrary> AnimatorFile::Load(const std::filesystem::path& file,
                                                  std::string& error) {
    std::optional<Json> root = JsonReader::Parse(file, error);
    if (!root) return std::nullopt;
    try {
        if (!root->is_object())
            throw JsonRefusal("(top)", "expected an object of named controllers");
        AnimatorLibrary library;
        // Shared and const, so several animators can use one controller, and the state pointers
        // they keep stay valid as long as they hold it.
        for (const auto& [name, value] : root->items())
            library[name] = std::make_shared<const AnimatorController>(ReadController(name, value));
        return library;
    } catch (const JsonRefusal& refusal) {
        error = file.string() + ": " + refusal.what();
        return std::nullopt;
    }
}

// Gives only the path; the caller passes it to Load.
std::filesystem::path AnimatorFile::Shipped() {
    return AssetFolder::Of("ui/animations.json");
}

}  // namespace engine
