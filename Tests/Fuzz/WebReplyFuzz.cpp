// Any bytes as the reply to any command of the web client, through the real transfer and the command's own reader.

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <memory>

#include "App/Config/Deployment.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Tests/Fuzz/Support.h"
#include "Tests/Net/Web/EveryCommand.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

struct Client {
    Client() {
        config::overrideServerHosts(servers.host());
        web.initialize("device-1");
    }

    sandbox::Sandbox servers;
    WebManager web;
    std::vector<every_command::Row> commands = every_command::everyCommand();
};

Client& client() {
    static auto* const client = new Client;
    return *client;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare();
    client();
    return 0;
}

// The last byte picks the command, the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput(data, size);
    FuzzedDataProvider input(data, size);
    Client& the = client();
    const auto& command = the.commands[input.ConsumeIntegralInRange<std::size_t>(0, the.commands.size() - 1)];
    the.servers.web().always(sandbox::WebServer::kAnyPath, sandbox::Reply::body(input.ConsumeRemainingBytesAsString()));
    the.servers.web().forgetRequests();

    int answers = 0;
    command.send(the.web, [&](const WebResult&) { ++answers; });
    for (int frame = 0; frame < 600 && answers == 0; ++frame) {
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
    }
    if (answers != 1) fuzz::stop(command.wire + ": answered " + std::to_string(answers) + " times");
    fuzz::stopOnFaults();
    return 0;
}
