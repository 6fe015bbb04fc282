#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "App/Framework/App.h"
#include "Engine/Core/Frame.h"
#include "Platform/Android/AndroidHost.h"
#include "Platform/Android/Jni.h"

// Starts one Java VM for the program, with the classes that ZOZI_JAVA_CLASSES names, and loads the bridge as the
// activity would. Null when the VM cannot start.
JavaVM* startJava();

// Makes each request and asks each question of the host once, and gives what the Java VM wrote meanwhile, which
// includes its warnings about local references that were never deleted.
std::string askEverythingOf(AndroidHost& host, int times);

// A phone host over the Java side of this program.
class PhoneHostTest : public testing::Test {
protected:
    PhoneHostTest() { app->host = &host; }
    ~PhoneHostTest() override { app->host = nullptr; }

    void SetUp() override { ASSERT_NE(startJava(), nullptr) << "no Java VM"; }

    // Steps frames until `done` holds. The Java side and the web answer from threads of their own, so this may take a
    // moment; it gives up after 30 s.
    template <class Condition>
    static bool runUntil(Condition done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (true) {
            engine::stepFrame();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Steps frames for 50 ms, so that what the Java side reports in that time is handled.
    static void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        runUntil([&] { return std::chrono::steady_clock::now() > until; });
    }

    static bool exceptionPending() { return jni::env()->ExceptionCheck(); }

    AndroidHost host;
    const std::thread::id mainThread = std::this_thread::get_id();
};
