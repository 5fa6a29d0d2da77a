/*
 * Reads a recorded input script and feeds it to Input as its times come up. Load checks the file
 * line by line and gives up at the first bad one, so a returned script is complete and sorted by
 * time. PushDue relies on that order: it walks forward from next, pushing steps until one lies in
 * the future, and never goes back. The steps change the input state once Input::BeginFrame applies
 * its queues.
 */
#include "engine/input/InputScript.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/TextFile.h"

namespace engine {

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
    std::string text;
    if (!TextFile::Read(file, kLargestFile, text, error)) return std::nullopt;
    InputScript script;
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        // Without a final newline find gives npos, which the minimum turns into the end of the
        // text.
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        std::string at = file.string() + ": line " + std::to_string(number) + ": ";
        if (line.size() > kLongestLine) {
            error = at + "longer than " + std::to_string(kLongestLine) + " characters";
            return std::nullopt;
        }
        // Blank lines are skipped but still counted, so the numbers in errors match the file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions off, broken JSON gives a discarded value, which is no object and so
        // fails the check below as well.
        nlohmann::json step = nlohmann::json::parse(line, nullptr, false);
        if (!step.is_object()) {
            error = at + "not a JSON object";
            return std::nullopt;
        }
        auto number_of = [&](const char* field, double& out) {
            if (!step.contains(field) || !step[field].is_number()) {
                error = at + field + ": expected a number";
                return false;
            }
            out = step[field].get<double>();
            return true;
        };
        // A text field holding anything else is refused (reading it would throw).
        auto text_of = [&step](const char* field, const char* absent) {
            if (!step.contains(field)) return std::string(absent);
            return step[field].is_string() ? step[field].get<std::string>() : std::string();
        };
        double t, x, y;
        if (!number_of("t", t)) return std::nullopt;
        // Equal times are allowed and keep their file order.
        if (!script.steps.empty() && t < script.steps.back().t) {
            error = at + "t: goes back in time";
            return std::nullopt;
        }
        std::string type = text_of("type", "");
        if (type == "key") {
            int32_t key = Input::KeyCode(text_of("key", ""));
            if (key == 0) {
                error = at + "key: expected an SDL key name";
                return std::nullopt;
            }
            if (!step.contains("down") || !step["down"].is_boolean()) {
                error = at + "down: expected true or false";
                return std::nullopt;
            }
            // Down only fills the kind field here: PushDue tests key before it looks at kind.
            script.steps.push_back(
                {t, Input::Kind::Down, {}, false, key, step["down"].get<bool>()});
            continue;
        }
        if (type == "focus") {
            if (!step.contains("focused") || !step["focused"].is_boolean()) {
                error = at + "focused: expected true or false";
                return std::nullopt;
            }
            // Move is filler too; the focused value set next is what marks a focus step.
            Step focus{t, Input::Kind::Move, {}, false};
            focus.focused = step["focused"].get<bool>();
            script.steps.push_back(focus);
            continue;
        }
        if (!number_of("x", x) || !number_of("y", y)) return std::nullopt;
        Input::Kind kind;
        if (type == "down")
            kind = Input::Kind::Down;
        else if (type == "move")
            kind = Input::Kind::Move;
        else if (type == "up")
            kind = Input::Kind::Up;
        else {
            error = at + "type: expected \"down\", \"move\", \"up\", \"key\" or \"focus\"";
            return std::nullopt;
        }
        std::string space = text_of("space", "world");
        if (space != "world" && space != "screen") {
            error = at + "space: expected \"world\" or \"screen\"";
            return std::nullopt;
        }
        bool screen = space == "screen";
        script.steps.push_back({t, kind, {static_cast<float>(x), static_cast<float>(y)}, screen});
    }
    return script;
}

void InputScript::PushDue(double runTime) {
    const Camera* camera = Camera::Main();
    // The margin absorbs rounding in a summed clock: ten additions of 0.1 give 0.9999999999999999,
    // and a step at 1.0 still counts as due. After a long frame all the overdue steps go out in
    // one call, in order.
    while (next < steps.size() && steps[next].t <= runTime + 1e-9) {
        const Step& s = steps[next++];
        if (s.focused) {
            Input::PushFocus(*s.focused);
            continue;
        }
        if (s.key != 0) {
            Input::PushKey(s.key, s.down);
            continue;
        }
        Vec2 pixel = s.position;
        // World positions are converted when pushed, not when loaded, so they follow the camera as
        // it stands then. With no main camera they pass through as they are.
        if (!s.screen && camera)
            pixel = camera->WorldToScreen(s.position, RenderSystem::ViewSize());
        Input::Push(s.kind, pixel);
    }
}

}  // namespace engine
