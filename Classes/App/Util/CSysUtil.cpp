/*
 * Passes questions about the device to the app's host, writes to the data folder, and installs the
 * process's handler for fatal signals. Text answers from the host go through take(), which touches
 * the caller's string only when the answer is long enough. CrashHandlerSetup() keeps the earlier
 * signal actions in previousActions, and android_sigaction() reads them there to hand a crash on
 * after logging it and telling the host.
 */
#include "App/Util/CSysUtil.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>

#include "App/Util/Url.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace {

constexpr std::size_t kShortestIdentifier = 3;

struct sigaction previousActions[NSIG];

bool take(std::string answer, std::string& text, std::size_t shortest = 1) {
    if (answer.size() < shortest) return false;
    text = std::move(answer);
    return true;
}

// The log locks and allocates, which a signal handler must not.
void logSignal(int number) {
    constexpr std::string_view kPrefix = "android_sigaction:";
    // write() may change errno, which the interrupted code could still read if a handler returns
    // to it.
    const int interruptedError = errno;
    char line[32];
    // The prefix takes 18 of the 32 bytes and the last is held back for the line break. That
    // leaves 13 for the number, and an int needs at most 11.
    char* end = std::to_chars(line + kPrefix.copy(line, kPrefix.size()), std::end(line) - 1, number).ptr;
    *end++ = '\n';
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, end - line);
    errno = interruptedError;
}

void android_sigaction(int number, siginfo_t* info, void* context) {
    logSignal(number);
    if (app->host) app->host->onNativeCrash();

    const struct sigaction& previous = previousActions[number];
    // SA_RESETHAND has already restored the default action. The raised signal stays blocked until
    // this handler returns, and then ends the process.
    if (previous.sa_handler == SIG_DFL) {
        raise(number);
    } else if (previous.sa_handler != SIG_IGN) {
        previous.sa_flags& SA_SIGINFO ? previous.sa_sigaction(number, info, context) : previous.sa_handler(number);
    }
}

}  // namespace

// The id is a guest's only credential, so it is never logged.
bool CSysUtil::GetMobileID(std::string& id) {
    engine::log("GetMobileID...");
    return take(app->host->getMobileID(), id, kShortestIdentifier);
}

bool CSysUtil::GetPhoneNumber(std::string& number) {
    return take(app->host->getDeviceText(DeviceText::PhoneNumber), number, kShortestIdentifier);
}

bool CSysUtil::GetIMSI(std::string& imsi) {
    return take(app->host->getDeviceText(DeviceText::Imsi), imsi, kShortestIdentifier);
}

bool CSysUtil::GetVersionCode(int& code) {
    const auto answer = app->host->getVersionCode();
    // Without an answer the caller's code is assigned to itself and so stays as it was.
    code = answer.value_or(code);
    return answer.has_value();
}

bool CSysUtil::GetApplicationMetaData(const std::string& name, std::string& value) {
    return take(app->host->getApplicationMetaData(name), value);
}

bool CSysUtil::GoToURL(const std::string& url, std::string& answer) {
    // A link of another kind never reaches the host. An empty answer from the host also gives
    // false.
    return util::url::isWebLink(url) && take(app->host->showUrl(url), answer);
}

bool CSysUtil::GetWriteablePath(std::string& path) {
    path = engine::Files::dataPath();
    return true;
}

bool CSysUtil::AppendDataToFile(const std::string& name, const void* data, int length) {
    std::ofstream file(engine::Files::dataPath(name), std::ios::binary | std::ios::app);
    // Flushing before good() is asked makes a write that fails late count as a failure too.
    return length >= 0 && file.write(static_cast<const char*>(data), length).flush().good();
}

void CSysUtil::CrashHandlerSetup() {
    // A second run would save android_sigaction as its own previous action, and the handler would
    // then call itself.
    if (s_bCrashSetupCompleted) return;
    s_bCrashSetupCompleted = true;

    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_sigaction = android_sigaction;
    // A second crash inside the handler takes the default action instead of looping. SA_ONSTACK
    // uses the thread's alternate stack, if it has one, since an overflowed stack cannot hold the
    // handler.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    for (const int number : {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT}) {
        sigaction(number, &action, &previousActions[number]);
    }
    // Not logged: the broken pipe may be the log's own.
    std::signal(SIGPIPE, SIG_IGN);
}

bool CSysUtil::read(DeviceText which, std::string& text) {
    return take(app->host->getDeviceText(which), text);
}
