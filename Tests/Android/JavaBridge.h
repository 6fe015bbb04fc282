#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "App/Framework/App.h"
#include "Engine/Core/MainQueue.h"
#include "Platform/Android/AndroidHost.h"
#include "Platform/Android/Jni.h"

// Starts one Java VM for the program, with the classes that ZOZI_JAVA_CLASSES names, and loads the bridge as the
// activity would. Null when the VM cannot start.
JavaVM* startJava();

// A phone host over the Java side of this program.
class PhoneHostTest : public testing::Test {
protected:
    PhoneHostTest() { app->host = &host; }
    ~PhoneHostTest() override { app->host = nullptr; }

    void SetUp() override { ASSERT_NE(startJava(), nullptr) << "no Java VM"; }

    // Runs the main thread's work until `done` holds. The Java side answers from threads of its own, so this may take
    // a moment; it gives up after 5 s.
    template <class Condition>
    static bool runUntil(Condition done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (true) {
            engine::MainQueue::run();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Runs what the main thread has been handed so far, and what the Java side hands it in the next 50 ms.
    static void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        runUntil([&] { return std::chrono::steady_clock::now() > until; });
    }

    static bool exceptionPending() { return jni::env()->ExceptionCheck(); }

    AndroidHost host;
    const std::thread::id mainThread = std::this_thread::get_id();
};
