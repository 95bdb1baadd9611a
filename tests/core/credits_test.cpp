// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credits/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tiktora {
namespace {

// A credits window on a fake desktop: a frame of the given width on a screen of the given width
// (twips); it records where it is put and what is asked of it.
class FakeCreditsWindow final : public CreditsWindow {
public:
    FakeCreditsWindow(float frameWidth, float screen, std::vector<std::string>& log)
        : frame(frameWidth),
          screen(screen),
          calls(log)
    {
    }

    bool loaded() override { return shown; }
    void show() override
    {
        shown = true;
        calls.push_back("show");
    }
    void bringToFront() override { calls.push_back("bring to front"); }
    float outerWidth() override { return frame; }
    float screenWidth() override { return screen; }
    void setLeft(float twips) override { left = twips; }
    void setTop(float twips) override { top = twips; }

    bool shown = false;
    float left = 0;
    float top = 0;

private:
    float frame;
    float screen;
    std::vector<std::string>& calls;
};

class CreditsTest : public ::testing::Test {
protected:
    // A 583-pixel client area in a 3-pixel frame (589 pixels) on a 1024-pixel screen.
    Credits credits{[this] {
        ++created;
        auto window = std::make_unique<FakeCreditsWindow>(589 * 15, 1024 * 15, calls);
        fake = window.get();
        return window;
    }};
    FakeCreditsWindow* fake = nullptr;
    int created = 0;
    std::vector<std::string> calls;
};

TEST_F(CreditsTest, IsNotCreatedUntilTheFirstClick)
{
    EXPECT_FALSE(credits.created());
    credits.clickCommand4();
    EXPECT_TRUE(credits.created());
    EXPECT_EQ(created, 1);
}

TEST_F(CreditsTest, OpensInTheTopRightCorner)
{
    credits.clickCommand4();
    EXPECT_EQ(fake->left, 435 * 15);
    EXPECT_EQ(fake->top, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
}

TEST_F(CreditsTest, SecondClickOnlyBringsTheSameWindowToTheFront)
{
    credits.clickCommand4();
    fake->left = 1500; // moved by the user
    fake->top = 900;
    credits.clickCommand4();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(fake->left, 1500);
    EXPECT_EQ(fake->top, 900);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "bring to front"}));
}

TEST_F(CreditsTest, ReopenedAfterClosingIsPlacedInTheCornerAgain)
{
    credits.clickCommand4();
    fake->left = 1500;
    fake->top = 900;
    fake->shown = false; // closed by its close button
    credits.clickCommand4();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(fake->left, 435 * 15);
    EXPECT_EQ(fake->top, 0);
}

TEST(CreditsPlacement, NarrowScreenPutsTheLeftEdgeBeyondTheScreen)
{
    std::vector<std::string> calls;
    FakeCreditsWindow window(589 * 15, 400 * 15, calls);
    loadForm2(window);
    EXPECT_EQ(window.left, -189 * 15);
    EXPECT_EQ(window.top, 0);
}

} // namespace
} // namespace tiktora
