#pragma once

#include <functional>

namespace game {

// A condition wait stepped by its owner. Despite the name it ends when the test
// becomes true.
struct While {
    std::function<bool()> FinishTest;
    bool Active = true;
    bool Running;
    bool Finished = false;
    std::function<void()> OnFinish;

    explicit While(std::function<bool()> test, std::function<void()> task = {})
        : FinishTest(std::move(test)), Running(FinishTest && Active), OnFinish(std::move(task)) {}

    void Tick();
    void Stop() { Running = false; }
    void Reset() {
        Finished = false;
        Running = Active && FinishTest;
    }
};

}  // namespace game
