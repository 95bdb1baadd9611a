// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/credits/credits.h"

#include "fake_credits_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tiktora {
namespace {

// Each test gets a fresh fake window maker and a fresh Credits built on it.
class CreditsTest : public ::testing::Test {
protected:
    // A 583-pixel client area in a 3-pixel frame (589 pixels) on a 1024-pixel screen.
    testing::FakeCreditsWindows windows;
    // Declared after windows, so the factory already exists when Credits is built and is destroyed
    // after it.
    Credits credits{windows.factory()};
};

TEST_F(CreditsTest, IsNotCreatedUntilTheFirstClick)
{
    EXPECT_FALSE(credits.created());
    credits.clickCommand4();
    EXPECT_TRUE(credits.created());
    EXPECT_EQ(windows.made, 1);
}

TEST_F(CreditsTest, OpensInTheTopRightCorner)
{
    credits.clickCommand4();
    // 1024 - 589 = 435 pixels at 15 twips each, which puts the frame's right edge on the screen's
    // right edge.
    EXPECT_EQ(windows.last->left, 435 * 15);
    EXPECT_EQ(windows.last->top, 0);
    EXPECT_EQ(windows.last->calls, std::vector<std::string>{"show"});
}

TEST_F(CreditsTest, SecondClickOnlyBringsTheSameWindowToTheFront)
{
    credits.clickCommand4();
    // Moving the window between clicks checks that a second click while it is shown leaves the
    // user's placement alone.
    windows.last->left = 1500; // moved by the user
    windows.last->top = 900;
    credits.clickCommand4();
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.last->left, 1500);
    EXPECT_EQ(windows.last->top, 900);
    EXPECT_EQ(windows.last->calls, (std::vector<std::string>{"show", "bring to front"}));
}

TEST_F(CreditsTest, ReopenedAfterClosingIsPlacedInTheCornerAgain)
{
    credits.clickCommand4();
    windows.last->left = 1500;
    windows.last->top = 900;
    // Closing only hides the window: it is reused (made stays 1) but is placed in the corner
    // again.
    windows.last->shown = false; // closed by its close button
    credits.clickCommand4();
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.last->left, 435 * 15);
    EXPECT_EQ(windows.last->top, 0);
}

TEST(CreditsPlacement, NarrowScreenPutsTheLeftEdgeBeyondTheScreen)
{
    testing::FakeCreditsWindow window(589 * 15, 400 * 15);
    loadForm2(window);
    // 400 - 589 = -189 pixels. The left edge is not clamped, so the frame's right edge still meets
    // the screen's right edge.
    EXPECT_EQ(window.left, -189 * 15);
    EXPECT_EQ(window.top, 0);
}

} // namespace
} // namespace tiktora
