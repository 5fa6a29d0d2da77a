// What a player would see: frames drawn headless and read back pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/passengers/GameColorType.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/templates/TrainTemplates.h"
#include "game/track/Path.h"
#include "game/vehicles/Train.h"
#include "support/EngineFixture.h"

namespace {

// Scenery at the very back that counts how often it is really drawn.
class CountedScenery : public engine::Renderer2D {
public:
    // The draw list is left untouched, so this object adds no pixels and its count is the only
    // trace of a draw.
    void Draw(engine::DrawList&) override { ++draws; }
    int draws = 0;
};

struct Pixel {
    int r, g, b;
    // Sum of the three channel differences, from 0 for a match to 765 for black against white;
    // alpha is ignored. The colour's 0 to 1 channels are cut to whole bytes, so 0.5 becomes 127.
    // The limits in the tests below are on this scale.
    int DistanceTo(engine::Rgba c) const {
        return std::abs(r - int(c.r * 255)) + std::abs(g - int(c.g * 255)) +
               std::abs(b - int(c.b * 255));
    }
};

class ScreenshotTest : public testing_support::EngineFixture {
protected:
    // The target, the read-back buffer and the world-to-pixel mapping all use this size and have
    // to agree on it.
    static constexpr int kWidth = 640, kHeight = 360;
    void SetUp() override {
        EngineFixture::SetUp();
        target.emplace(kWidth, kHeight);
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
    }
    void TearDown() override {
        // Reverse order of SetUp: the target was made after the engine came up, so it is released
        // before the engine goes down.
        target.reset();
        EngineFixture::TearDown();
    }
    void Draw() {
        engine::RenderSystem::DrawFrame();
        // Four bytes per pixel in the order red, green, blue, alpha, with no padding between rows.
        // Each call overwrites the last picture, so a test that compares two frames has to copy
        // the first.
        pixels.resize(kWidth * kHeight * 4);
        SDL_RenderReadPixels(engine::RenderSystem::Device(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), kWidth * 4);
    }
    Pixel At(engine::Vec2 world) const {
        // Uses the camera as it stands now, so it must not have moved since the last Draw.
        engine::Vec2 p = engine::Camera::Main()->WorldToScreen(world, {kWidth, kHeight});
        // A point outside the view is clamped and reads an edge pixel instead of memory past the
        // buffer; callers that care must check visibility themselves. Pixel x 2, y 1 starts at
        // byte (640 + 2) * 4 = 2568.
        int x = std::clamp(int(p.x), 0, kWidth - 1), y = std::clamp(int(p.y), 0, kHeight - 1);
        const uint8_t* px = &pixels[(y * kWidth + x) * 4];
        return {px[0], px[1], px[2]};
    }
    std::optional<engine::OffscreenTarget> target;
    std::vector<uint8_t> pixels;
};

TEST_F(ScreenshotTest, ThePixelsOnATrainCarryItsColour) {
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(1));  // two trains
    Frames(60 * 12);
    Draw();
    int checked = 0;
    for (const auto& ref : game::TrainSpawner::Instance()->Spawned()) {
        game::Train& train = *ref;
        // The sample point lies a little ahead of the train's position along its heading, so it
        // stays on the roof whichever way the train faces.
        engine::Vec2 onRoof = train.Position() + train.ForwardDirection() *
                                                     (0.075f * game::TrainTemplates::kEngineLength);
        engine::Vec2 view = engine::Camera::Main()->HalfExtents();
        // Measured from the world origin, so this holds for a view centred there. Without the
        // skip, At would clamp the point and judge an edge pixel as the roof.
        if (std::abs(onRoof.x) > view.x || std::abs(onRoof.y) > view.y)
            continue;  // not in the picture yet
        engine::Rgba color =
            game::ColorOf(train.Object().GetComponent<game::GameColorType>()->colorType);
        // The roof is expected at 84% of the train's colour: a full channel becomes 214 of 255.
        // The limit of 60 is shared by three channels, about 20 each.
        engine::Rgba roof{color.r * 0.84f, color.g * 0.84f, color.b * 0.84f, 1};
        Pixel seen = At(onRoof);
        EXPECT_LT(seen.DistanceTo(roof), 60)
            << "train at " << onRoof.x << ", " << onRoof.y << " shows " << seen.r << "," << seen.g
            << "," << seen.b;
        // Being near the roof colour is not enough: the pixel must also be clearly different from
        // the ground, or a train that was not drawn could pass.
        EXPECT_GT(seen.DistanceTo(engine::Camera::Main()->background), 80);
        ++checked;
    }
    // Trains out of view are skipped, so without this the test could pass having looked at none.
    EXPECT_GE(checked, 2);
}

// The drawn route follows the target track from the join point: its pixels there carry
// the train's colour, or white when another vehicle blocks the way.
TEST_F(ScreenshotTest, TheRouteLineShowsTheTrainsColourAndTurnsWhiteWhenBlocked) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "free");
        // Each case needs an engine without the other's route and blocker. The target is released
        // before the restart and made again after it, then layers and scenes are set up as in
        // SetUp.
        target.reset();
        RestartEngine();
        target.emplace(kWidth, kHeight);
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
        Frames(60 * 5);
        game::Train& red = *game::TrainSpawner::Instance()->Spawned()[0];
        engine::Vec2 join{red.Position().x + 4, 2.6f};
        if (blocked) {
            engine::SceneObject& blocker = engine::SceneObject::Create("Blocker");
            blocker.SetLayer(game::GameLayers::Vehicle);
            // Halfway along the straight line from the train's front to the join, so it stands in
            // the way of the route about to be dragged. It has a collider but no renderer, so it
            // adds no pixels itself.
            blocker.transform.SetPosition(engine::Vec2::Lerp(red.FrontPosition(), join, 0.5f));
            blocker.AddComponent<engine::BoxCollider2D>().isTrigger = true;
        }
        // Pointer events are in screen coordinates. Each point is converted when it is pushed,
        // because the drag moves the camera between events.
        auto push = [](engine::Input::Kind kind, engine::Vec2 world) {
            engine::Input::Push(kind, engine::Camera::Main()->WorldToScreen(
                                          world, engine::RenderSystem::ViewSize()));
        };
        // Press, a first move 30% of the way, then the join, with frames between so each event is
        // handled before the next. No release follows: the drag is still held when the picture is
        // drawn.
        push(engine::Input::Kind::Down, red.FrontPosition());
        Frame();
        push(engine::Input::Kind::Move, engine::Vec2::Lerp(red.FrontPosition(), join, 0.3f));
        Frame();
        push(engine::Input::Kind::Move, join);
        Frames(10);
        // The drag drifts the picture; this is about the line, read where it lies.
        engine::Camera::Main()->framingOffset = {};
        Draw();
        // Along the upper track, a little past the join.
        auto& upper = engine::SceneManager::ActiveScene()
                          .FindRoot("Track B")
                          ->GetComponent<game::Path>()
                          ->GetPathPoints();
        // Four points past the join keeps the samples clear of the bend where the route meets the
        // track.
        int from = upper.ClosestIndex({join.x, join.y, 0}) + 4;
        engine::Rgba expected =
            blocked ? engine::Rgba{1, 1, 1, 1} : game::ColorOf(game::ColorType::Red);
        int matching = 0;
        for (int i = from; i < from + 12; ++i)
            matching += At(upper.ToList()[i].XY()).DistanceTo(expected) < 70;
        // Of 12 sampled points a free route must match at 10. A blocked one needs only 3, since a
        // sample between two dashes shows what lies beneath.
        EXPECT_GE(matching, blocked ? 3 : 10) << "dashes leave gaps";
    }
}

TEST_F(ScreenshotTest, NothingOutsideTheViewIsDrawn) {
    game::LevelData level;
    level.tracks.push_back(
        {"Far", {{-13, 9}, {13, 9.5f}}, std::nullopt, false, std::nullopt, std::nullopt});
    level.trains.push_back({game::ColorType::Red, "Far", game::SpawnEnd::Start, 3, 3, true});
    // The level is captured by value, so the builder has its own copy whenever the scene is
    // loaded.
    engine::SceneManager::Register(
        50, "Far", [level](engine::Scene&) { game::LevelSceneBuilder::Build(level); });
    engine::SceneManager::LoadScene(50);
    Frames(120);
    // The display and the weather are drawn over any view; this is about the tracks.
    engine::SceneManager::ActiveScene().FindRoot("hud")->SetActive(false);
    engine::SceneManager::ActiveScene().FindRoot("Environment")->SetActive(false);
    Draw();
    engine::Rgba ground = engine::Camera::Main()->background;
    int off = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        Pixel p{pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2]};
        // A total of 3 allows each channel to be one step off from rounding; anything more counts
        // as drawn.
        off += p.DistanceTo(ground) > 3;
    }
    EXPECT_EQ(off, 0) << "a track and train above the view leave the ground untouched";
}

// The trees and tracks are drawn once and kept while the view stands still: every kept
// frame shows the same pixels as one drawn straight, and what changes is drawn again.
TEST_F(ScreenshotTest, KeptSceneryShowsWhatAStraightFrameShows) {
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(2));  // trees
    Frames(60 * 5);
    auto& counted = engine::SceneObject::Create("Counted").AddComponent<CountedScenery>();
    counted.sortingLayer = -1;
    counted.Still = true;
    Draw();
    // A copy, because the next Draw overwrites the buffer.
    const std::vector<uint8_t> straight = pixels;
    for (int kept = 0; kept < 3; ++kept) {
        Draw();
        EXPECT_EQ(pixels, straight) << "kept frame " << kept;
    }
    // Four Draw calls but two real draws: the second fills the kept picture, and the last two only
    // show it.
    EXPECT_EQ(counted.draws, 2) << "drawn straight, then once into the kept picture";

    struct Change {
        const char* what;
        bool seen;  // whether the picture changes with it
        std::function<void()> make;
    };
    // The changes add up in this order: the trees are still hidden when the camera moves. The
    // first one forces a redraw yet leaves the picture alone, as the counted object paints
    // nothing.
    const Change changes[] = {
        {"scenery changed", false, [&] { counted.Changed(); }},
        {"trees hidden", true,
         [] { engine::SceneManager::ActiveScene().FindRoot("Trees")->SetActive(false); }},
        {"camera moved", true,
         [] {
             engine::Camera::Main()->framingOffset = {0.5f, 0};
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const std::vector<uint8_t> before = pixels;
        int draws = counted.draws;
        change.make();
        Draw();
        // The frame right after a change is the straight one. The next refills the kept picture
        // and the third reuses it, hence two more draws for three frames, all with the same
        // pixels.
        const std::vector<uint8_t> changed = pixels;
        Draw();
        Draw();
        EXPECT_EQ(pixels, changed);
        EXPECT_EQ(counted.draws, draws + 2);
        if (change.seen) {
            EXPECT_NE(changed, before);
        }
    }
}

}  // namespace
