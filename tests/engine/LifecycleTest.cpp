// The order of the component hooks, written down once as a table of call sequences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

// One log for the recorders, the routines and the harness, so that their entries stand in the
// order in which they happened. It outlives each test and has to be cleared before use.
std::vector<std::string> calls;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> onUpdate;  // runs once, at the next Update

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // The action is taken out of the member before it is called, so the member is already
        // empty while it runs and the next Update does not repeat it.
        if (auto action = std::exchange(onUpdate, nullptr)) action();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { calls.push_back(name + "." + hook); }
};

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would be dead after the first wait. The wait comes before the entry, so starting the
// routine logs nothing.
engine::Routine EveryFrame(std::string name) {
    for (;;) {
        co_await engine::wait::NextFrame();
        calls.push_back(name + ".routine");
    }
}

engine::Routine EveryEndOfFrame(std::string name) {
    for (;;) {
        co_await engine::wait::EndOfFrame();
        calls.push_back(name + ".endOfFrame");
    }
}

// The object and its recorder share a name. On an active object Awake and OnEnable are logged
// before this returns, which is why a spawn shows up in the middle of another component's Update.
Recorder& Make(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Recorder>(name);
}

struct Harness {
    engine::Engine& engine;
    // Frames of exactly one physics step each, with a marker after each frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The callback is called where the frame draws, so its entry separates LateUpdate from
            // the work done after drawing.
            engine.Frame(0.02, [] { calls.push_back("draw"); });
            // Added once Frame has returned, so destruction and end-of-frame routines appear
            // between draw and this mark.
            calls.push_back("|");
        }
    }
    void LoadScene(int index, engine::SceneBuilder builder) {
        engine::SceneManager::Register(index, "Scene", std::move(builder));
        engine::SceneManager::LoadScene(index);
    }
};

struct Case {
    const char* name;
    std::function<void(Harness&)> run;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LifecycleOrder : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(LifecycleOrder, CallsHooksInOrder) {
    // Drops what an earlier test left in the log, including hooks called while its engine was
    // being taken down.
    calls.clear();
    Harness harness{*engine};
    GetParam().run(harness);
    EXPECT_EQ(calls, GetParam().expected) << GetParam().name;
}

// Each row is a name, the actions to run and the full log expected from them. A component's first
// frame shows no FixedUpdate, because Start comes after the physics step of the frame and a
// component gets no updates before its Start.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleOrder,
    ::testing::Values(
        Case{"a scene load wakes every object before the first Start",
             [](Harness& t) {
                 t.LoadScene(1, [](engine::Scene&) {
                     Make("A");
                     Make("B");
                 });
                 t.Step(2);
             },
             {"A.Awake",       "A.OnEnable",    "B.Awake",  "B.OnEnable",
              "A.Start",       "B.Start",       "A.Update", "B.Update",
              "A.LateUpdate",  "B.LateUpdate",  "draw",     "|",
              "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
              "A.LateUpdate",  "B.LateUpdate",  "draw",     "|"}},
        Case{"an object spawned during Update starts next frame, before its first Update",
             [](Harness& t) {
                 // C wakes at once, inside A's Update, but misses that frame's LateUpdate as it
                 // has not started. In the second frame its Start falls between A's FixedUpdate
                 // and A's Update.
                 Make("A").onUpdate = [] { Make("C"); };
                 t.Step(2);
             },
             {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "C.Awake", "C.OnEnable",
              "A.LateUpdate", "draw", "|", "A.FixedUpdate", "C.Start", "A.Update", "C.Update",
              "A.LateUpdate", "C.LateUpdate", "draw", "|"}},
        Case{"disable then enable: the hooks pair up and Start runs once",
             [](Harness& t) {
                 Recorder& a = Make("A");
                 Make("B", &a.Object());
                 t.Step();
                 // Switching the component off and on touches A's recorder alone, while SetActive
                 // on the object below also reaches the child B.
                 a.SetEnabled(false);
                 a.SetEnabled(true);
                 a.Object().SetActive(false);
                 t.Step();  // inactive: no hooks
                 // No step follows, so the expected log ends with the two OnEnable entries.
                 a.Object().SetActive(true);
             },
             {"A.Awake",     "A.OnEnable", "B.Awake",     "B.OnEnable",   "A.Start",
              "B.Start",     "A.Update",   "B.Update",    "A.LateUpdate", "B.LateUpdate",
              "draw",        "|",          "A.OnDisable", "A.OnEnable",   "A.OnDisable",
              "B.OnDisable", "draw",       "|",           "A.OnEnable",   "B.OnEnable"}},
        Case{"a component switched off or on by an earlier one's Update follows in the same pass",
             [](Harness& t) {
                 Recorder& a = Make("A");
                 Recorder& b = Make("B");
                 Recorder& c = Make("C");
                 t.Step();
                 // C has already started in the step above, so it later resumes with OnEnable and
                 // Update and no second Start. The clear that follows removes the OnDisable logged
                 // here.
                 c.SetEnabled(false);
                 calls.clear();
                 // B has had its FixedUpdate but loses the Update still ahead of it in this pass.
                 // C missed the physics step and gets Update and LateUpdate.
                 a.onUpdate = [&b, &c] {
                     b.SetEnabled(false);
                     c.SetEnabled(true);
                 };
                 t.Step();
             },
             {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable", "C.OnEnable", "C.Update",
              "A.LateUpdate", "C.LateUpdate", "draw", "|"}},
        Case{"a component added to an inactive object wakes when the object is activated",
             [](Harness& t) {
                 SceneObject& o = SceneObject::Create("A");
                 o.SetActive(false);
                 // Nothing is logged here, not even Awake, so the first step shows just draw and
                 // the mark.
                 o.AddComponent<Recorder>("A");
                 t.Step();
                 o.SetActive(true);
                 t.Step();
             },
             {"draw", "|", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "draw",
              "|"}},
        Case{"destruction asked for in Update waits for the end of the frame",
             [](Harness& t) {
                 Recorder& a = Make("A");
                 Recorder& b = Make("B");
                 t.Step();
                 calls.clear();
                 // B still gets Update and LateUpdate in this frame; OnDisable and OnDestroy
                 // follow after draw, and the second frame holds A alone.
                 a.onUpdate = [&b] { SceneObject::Destroy(b.Object()); };
                 t.Step(2);
             },
             {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
              "B.LateUpdate", "draw", "B.OnDisable", "B.OnDestroy", "|", "A.FixedUpdate",
              "A.Update", "A.LateUpdate", "draw", "|"}},
        Case{"routines run after Update, end-of-frame routines after drawing",
             [](Harness& t) {
                 Recorder& a = Make("A");
                 // Both routines are started before the first frame, so each logs once in each of
                 // the two frames.
                 engine::Routines::Start(a.Object(), EveryFrame("A"));
                 engine::Routines::Start(a.Object(), EveryEndOfFrame("A"));
                 t.Step(2);
             },
             {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.routine", "A.LateUpdate", "draw",
              "A.endOfFrame", "|", "A.FixedUpdate", "A.Update", "A.routine", "A.LateUpdate", "draw",
              "A.endOfFrame", "|"}},
        Case{"a single scene load destroys the old scene but not the persistent objects",
             [](Harness& t) {
                 t.LoadScene(1, [](engine::Scene&) {
                     Make("Old");
                     // Kept is made inside the scene and then taken out of it, so that the load of
                     // scene 2 passes it by.
                     engine::SceneManager::DontDestroyOnLoad(Make("Kept").Object());
                 });
                 t.Step();
                 calls.clear();
                 // The old scene is gone before New wakes. Kept has already started and gets the
                 // physics step, while New first needs its Start.
                 t.LoadScene(2, [](engine::Scene&) { Make("New"); });
                 t.Step();
             },
             {"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "Kept.FixedUpdate",
              "New.Start", "Kept.Update", "New.Update", "Kept.LateUpdate", "New.LateUpdate", "draw",
              "|"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });
