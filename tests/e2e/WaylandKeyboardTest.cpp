// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' Wayland keyboard itself: keys typed by their place, in the layout chosen while it stays plugged in.
#include "SwayServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ArtefactPath(const std::string& Suffix)
{
    std::filesystem::create_directories(ZYUMBRIK_SHOT_DIR);
    return std::string(ZYUMBRIK_SHOT_DIR) + "/WaylandKeyboard-" + Suffix;
}

// The text of each key the other window has been typed on, once Count have come or ten seconds have gone.
std::vector<std::string> Typed(const std::string& LogPath, size_t Count)
{
    std::vector<std::string> Keys;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Keys.size() < Count && std::chrono::steady_clock::now() < Deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Keys.clear();
        std::ifstream Log(LogPath);
        for (std::string Line; std::getline(Log, Line);)
            if (Line.starts_with("typed "))
                Keys.push_back(Line.substr(6));
    }
    return Keys;
}

} // namespace

TEST(WaylandKeyboard, TypesByPlaceInTheLayoutChosenWhilePluggedIn)
{
    const std::string OtherLog = ArtefactPath("other.log");
    std::filesystem::remove(OtherLog);
    TSwayServer Server(QSize(1024, 768), 1, ArtefactPath("server.log"));
    ASSERT_EQ(Server.Failure(), "") << "see " << ArtefactPath("server.log");
    const std::unique_ptr<TProcess> Other = Server.Start({ZYUMBRIK_OTHER_WINDOW, "keys-here"}, {}, OtherLog);
    std::string Window;
    for (int I = 0; I < 200 && Window.empty(); ++I) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Window = Server.FindWindow("^keys-here$");
    }
    ASSERT_FALSE(Window.empty()) << "the other window never appeared; see " << OtherLog;
    ASSERT_TRUE(Server.Focus(Window));

    // The same places under both layouts, the keyboard plugged in throughout.
    ASSERT_TRUE(Server.Key("x")) << Server.Failure();
    ASSERT_TRUE(Server.SetLayout("ru")) << Server.Failure();
    ASSERT_TRUE(Server.Key("x shift+x q")) << Server.Failure();
    ASSERT_TRUE(Server.SetLayout("us")) << Server.Failure();
    ASSERT_TRUE(Server.Key("x")) << Server.Failure();
    EXPECT_EQ(Typed(OtherLog, 5), (std::vector<std::string>{"x", "ч", "Ч", "й", "x"}));

    // A layout the system does not have is refused, not sent.
    EXPECT_FALSE(Server.SetLayout("no-such-layout"));
}
