#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <SDL.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/anim/AnimatorFile.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

fs::path Write(const std::string& text) {
    fs::path file =
        fs::temp_directory_path() / ("tramvale-ui-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << text;
    return file;
}

// Each broken layout is refused naming its field; none may throw.
TEST(UiLayoutFile, RefusesABrokenLayoutNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "(top): expected an object"},
        {"{\"name\":\"s\",\"elements\":[],\"colour\":1}", "colour: unknown field"},
        {"{\"elements\":[]}", "name: expected a text"},
        {"{\"name\":\"s\",\"elements\":{}}", "elements: expected a list of elements"},
        {"{\"name\":\"s\",\"elements\":[{\"size\":[1,2]}]}", "elements[0].id: expected a text"},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\"},{\"id\":\"a\"}]}",
         "elements[1].id: \"a\" is used twice"},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"anchor\":[0.5,2]}]}",
         "elements[0].anchor[1]: 2 is outside 0.0..1.0"},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"anchors\":[[1,0],[0,1]]}]}",
         "elements[0].anchors: the minimum lies beyond the maximum"},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"image\":{\"color\":\"red\"}}]}",
         "elements[0].image.color: expected \"#rrggbb\" or \"#rrggbbaa\""},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"label\":{\"align\":\"middle\"}}]}",
         "elements[0].label.align: expected one of \"left\", \"center\", \"right\""},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"label\":{\"fontSize\":1e9}}]}",
         "elements[0].label.fontSize: 1000000000.0 is outside 1.0..1000.0"},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"scroll\":{\"content\":\"b\"}}]}",
         "elements[0].scroll.content: no element \"b\""},
        {"{\"name\":\"s\",\"elements\":[{\"id\":\"a\",\"children\":[{\"id\":\"b\",\"button\":{"
         "\"x\":1}}]}]}",
         "elements[0].children[0].button.x: unknown field"},
        {"{\"name\":\"s\",\"sortOrder\":1.5,\"elements\":[]}",
         "sortOrder: expected a whole number"},
    };
    for (const auto& [text, reason] : cases) {
        fs::path file = Write(text);
        std::string error;
        EXPECT_FALSE(engine::UiLayoutFile::Load(file, error)) << text;
        EXPECT_EQ(error, file.string() + ": " + reason) << text;
        fs::remove(file);
    }
    std::string deep = "{\"name\":\"s\",\"elements\":[";
    for (int i = 0; i < 40; ++i) deep += "{\"id\":\"e" + std::to_string(i) + "\",\"children\":[";
    for (int i = 0; i < 40; ++i) deep += "]}";
    fs::path file = Write(deep + "]}");
    std::string error;
    EXPECT_FALSE(engine::UiLayoutFile::Load(file, error));
    EXPECT_NE(error.find("nested deeper than 32"), std::string::npos) << error;
    fs::remove(file);
}

TEST(AnimatorFile, RefusesBrokenStatesNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"p\":{\"initial\":\"A\",\"states\":{}}}",
         "p.states: expected an object of named states"},
        {"{\"p\":{\"initial\":\"B\",\"states\":{\"A\":{}}}}", "p.initial: no state \"B\""},
        {"{\"p\":{\"initial\":\"A\",\"states\":{\"A\":{\"next\":\"C\"}}}}",
         "p.states.A.next: no state \"C\""},
        {"{\"p\":{\"initial\":\"A\",\"states\":{\"A\":{\"duration\":1,\"tracks\":[{\"property\":"
         "\"scale\",\"keys\":[[0,[1,1]],[1,2]]}]}}}}",
         "p.states.A.tracks[0].keys[1][1]: expected 2 numbers like the first key"},
        {"{\"p\":{\"initial\":\"A\",\"states\":{\"A\":{\"duration\":1,\"tracks\":[{\"property\":"
         "\"alpha\",\"keys\":[[2,1]]}]}}}}",
         "p.states.A.tracks[0].keys[0]: lies beyond the state's duration"},
        {"{\"p\":{\"initial\":\"A\",\"states\":{\"A\":{\"tracks\":[{\"property\":\"alpha\","
         "\"ease\":\"Bouncy\",\"keys\":[[0,1]]}]}}}}",
         "p.states.A.tracks[0].ease: unknown easing \"Bouncy\""},
        {"{\"p\":{\"initial\":\"A\",\"states\":{\"A\":{}},\"transitions\":[{\"from\":\"any\","
         "\"trigger\":\"T\",\"to\":\"Z\"}]}}",
         "p.transitions[0].to: no state \"Z\""},
    };
    for (const auto& [text, reason] : cases) {
        fs::path file = Write(text);
        std::string error;
        EXPECT_FALSE(engine::AnimatorFile::Load(file, error)) << text;
        EXPECT_EQ(error, file.string() + ": " + reason) << text;
        fs::remove(file);
    }
}

void CollectIds(const engine::UiElementData& e, std::set<std::string>& animators) {
    if (!e.animator.empty()) animators.insert(e.animator);
    for (const auto& child : e.children) CollectIds(child, animators);
}

class ShippedLayouts : public testing_support::EngineFixture {};

// Every shipped layout loads and builds, and every animation it names exists.
TEST_F(ShippedLayouts, EveryLayoutLoadsAndNamesOnlyShippedAnimations) {
    std::string error;
    auto animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    ASSERT_TRUE(animations) << error;
    auto files = engine::UiLayoutFile::AllShipped();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        auto layout = engine::UiLayoutFile::Load(file, error);
        ASSERT_TRUE(layout) << error;
        EXPECT_EQ(layout->name, file.stem().string()) << "a layout is named as its file";
        std::set<std::string> named;
        for (const auto& e : layout->elements) CollectIds(e, named);
        for (const std::string& name : named)
            EXPECT_TRUE(animations->count(name)) << file << ": animator " << name;
        engine::UiBuilder::Build(*layout, *animations);
    }
    Frame();
}

// The test screen holds what tests and the language pictures look for, and a
// scripted press in window pixels clicks its button.
TEST_F(ShippedLayouts, TestScreenDumpsItsElementsAndItsButtonsClick) {
    std::string error;
    auto layout = engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("test_screen"), error);
    auto animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    ASSERT_TRUE(layout && animations) << error;
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    Frame();
    auto* root = canvas.Object().GetComponent<engine::RectTransform>();
    for (const char* id : {"title", "paragraph", "buttons", "number", "button_play"})
        EXPECT_TRUE(root->Find(id)) << id;
    EXPECT_EQ(root->Find<engine::Label>("title")->Key, "test.title");

    nlohmann::ordered_json dump = engine::UiSystem::Dump();
    const nlohmann::ordered_json* play = nullptr;
    for (const auto& line : dump)
        if (line["id"] == "button_play") play = &line;
    ASSERT_TRUE(play);
    EXPECT_EQ((*play)["kind"], "Button");
    EXPECT_EQ((*play)["interactable"], true);
    for (const auto& line : dump)
        if (line["id"] == "button_settings") {
            EXPECT_EQ(line["interactable"], false);
        }
    for (const auto& line : dump)
        if (line["id"] == "button_play_label") {
            EXPECT_EQ(line["text"], "Play");
        }

    int clicks = 0;
    root->Find<engine::Button>("button_play")->OnClick.Subscribe([&] { ++clicks; });
    const auto& r = (*play)["rect"];
    engine::Vec2 centre{r[0].get<float>() + r[2].get<float>() / 2,
                        r[1].get<float>() + r[3].get<float>() / 2};
    engine::Input::Push(engine::Input::Kind::Down, centre);
    Frame();
    EXPECT_TRUE(engine::UiSystem::PressTaken());
    engine::Input::Push(engine::Input::Kind::Up, centre);
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The test screen as a player sees it, read back pixel by pixel: buttons in their
// looks, the bar filled from its start edge and the dial clockwise from the top.
TEST_F(ShippedLayouts, TestScreenPictureShowsLooksAndFills) {
    engine::OffscreenTarget target(1280, 720);
    std::string error;
    auto layout = engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("test_screen"), error);
    auto animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    ASSERT_TRUE(layout && animations) << error;
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    auto* root = canvas.Object().GetComponent<engine::RectTransform>();
    std::vector<uint8_t> pixels(1280 * 720 * 4);
    auto draw = [&] {
        Frame();
        engine::RenderSystem::DrawFrame();
        SDL_RenderReadPixels(engine::RenderSystem::Device(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), 1280 * 4);
    };
    // The colour at a share of an element's rectangle, as "#rrggbb".
    auto at = [&](const char* id, float u, float v) {
        const engine::UiRect& r = root->Find(id)->PixelRect();
        int x = int(r.x + r.w * u), y = int(r.y + r.h * v);
        const uint8_t* p = &pixels[(y * 1280 + x) * 4];
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", p[0], p[1], p[2]);
        return std::string(text);
    };
    draw();
    EXPECT_EQ(at("button_play", 0.5f, 0.5f), "#3aa876");
    EXPECT_NE(at("button_settings", 0.5f, 0.5f), "#4a7bd0") << "disabled: faded";
    EXPECT_EQ(at("progress", 0.3f, 0.5f), "#3aa876");
    EXPECT_EQ(at("progress", 0.8f, 0.5f), "#d5dde5");
    EXPECT_EQ(at("dial", 0.75f, 0.25f), "#e4a23a") << "an eighth of a turn: filled";
    EXPECT_EQ(at("dial", 0.25f, 0.25f), "#f4f1ea") << "seven eighths: beyond 0.7, the panel";
    // Labels are shaped and drawn: the title's ink is its own colour, inside its rectangle.
    const engine::UiRect& title = root->Find("title")->PixelRect();
    int ink = 0;
    for (int y = int(title.y); y < int(title.y + title.h); ++y)
        for (int x = int(title.x); x < int(title.x + title.w); ++x)
            ink += pixels[(y * 1280 + x) * 4] < 0x40;
    EXPECT_GT(ink, 2000) << "the title \"Tramvale\" is drawn";
    auto* titleLabel = root->Find<engine::Label>("title");
    ASSERT_NE(titleLabel, nullptr);
    EXPECT_EQ(titleLabel->Layout().MissingGlyphs(), 0);
    EXPECT_EQ(titleLabel->Layout().Lines().size(), 1u);

    const engine::UiRect& play = root->Find("button_play")->PixelRect();
    engine::Input::Push(engine::Input::Kind::Down, {play.x + play.w / 2, play.y + play.h / 2});
    draw();
    EXPECT_EQ(at("button_play", 0.5f, 0.5f), "#2c7e59") << "pressed: the pressed tint";

    canvas.RightToLeft = true;
    draw();
    EXPECT_EQ(at("progress", 0.3f, 0.5f), "#d5dde5")
        << "right to left the bar fills from the right";
    EXPECT_EQ(at("progress", 0.8f, 0.5f), "#3aa876");
}

}  // namespace
