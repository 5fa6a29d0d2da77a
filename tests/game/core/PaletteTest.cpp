// The two palettes: high contrast reaches its contrast ratios for every panel and
// button colour the shipped layouts use, and the usual set leaves the layouts alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/core/Palette.h"

namespace {

using game::Palette;

// Every panel and button colour of the shipped layouts, with where it is.
void Surfaces(const std::vector<engine::UiElementData>& elements, const std::string& file,
              std::vector<std::pair<std::string, engine::Rgba>>& found) {
    for (const engine::UiElementData& e : elements) {
        if (e.image && Palette::IsSurface(e.image->art))
            found.emplace_back(file + ": " + e.id, e.image->color);
        Surfaces(e.children, file, found);
    }
}

class PaletteTest : public ::testing::Test {
protected:
    void TearDown() override { Palette::Reset(); }
};

TEST_F(PaletteTest, ContrastFollowsTheWcagFormula) {
    EXPECT_NEAR(Palette::Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 1e-3);
    EXPECT_NEAR(Palette::Contrast({0.5F, 0.5F, 0.5F, 1}, {0.5F, 0.5F, 0.5F, 1}), 1, 1e-6);
    // #767676 on white is the classic grey that just passes 4.5:1.
    float grey = 0x76 / 255.0F;
    EXPECT_NEAR(Palette::Contrast({grey, grey, grey, 1}, {1, 1, 1, 1}), 4.54, 0.01);
}

TEST_F(PaletteTest, HighContrastTextReadsOnEveryShippedPanelAndTracksOnTheGround) {
    std::vector<std::pair<std::string, engine::Rgba>> surfaces;
    for (const auto& path : engine::UiLayoutFile::AllShipped()) {
        std::string error;
        auto layout = engine::UiLayoutFile::Load(path, error);
        ASSERT_TRUE(layout) << error;
        Surfaces(layout->elements, path.filename().string(), surfaces);
    }
    ASSERT_GT(surfaces.size(), 20u);
    engine::Rgba usualGround = Palette::Ground();
    for (const auto& [where, color] : surfaces)
        EXPECT_EQ(Palette::Surface(color), color) << "the usual set keeps " << where;

    Palette::SetHighContrast(true);
    for (const auto& [where, color] : surfaces) {
        EXPECT_GE(Palette::Contrast(Palette::Text(color), Palette::Surface(color)),
                  Palette::kTextContrast)
            << where;
    }
    EXPECT_GT(Palette::Luminance(Palette::Ground()), Palette::Luminance(usualGround));
    EXPECT_GE(Palette::Contrast(Palette::Track(), Palette::Ground()), 4.5F);
    EXPECT_GT(Palette::OutlineScale(), 1);
}

}  // namespace
