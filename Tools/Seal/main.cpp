/*
 * Converts one script file between its plain and encrypted forms, using the key and sign from a
 * deployment's settings. The work happens in memory and the output is written last, so a refused
 * input leaves the target file untouched. Failures travel as exceptions up to main, which prints
 * them and returns a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "App/Config/Deployment.h"
#include "App/Script/Xxtea.h"

namespace {

constexpr auto kUsage = R"(usage: zozi-seal DEPLOYMENT.json seal SCRIPT SEALED   encrypt a script for the game
       zozi-seal DEPLOYMENT.json open SEALED SCRIPT   decrypt it again
The key and the sign are the deployment's SCRIPT_KEY and SCRIPT_SIGN.
)";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets the failbit of `bytes` here, yet still yields an empty string rather than
    // an error.
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a late failure such as a full disk, which the destructor would
    // swallow.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

int run(const std::string& settings, const std::string& command, const std::string& from, const std::string& to) {
    if (const auto error = config::loadDeployment(settings)) throw std::runtime_error(*error);
    const auto& deployment = config::deployment();
    if (deployment.scriptSign.empty() || deployment.scriptKey.empty()) {
        throw std::runtime_error(settings + " sets no SCRIPT_KEY and SCRIPT_SIGN");
    }
    const luahelper::ScriptSeal seal(deployment.scriptKey, deployment.scriptSign);
    const std::string bytes = readFile(from);
    if (command == "seal") {
        if (seal.isSealed(bytes)) throw std::runtime_error(from + " is sealed already");
        writeFile(to, seal.seal(bytes));
        return EXIT_SUCCESS;
    }
    if (!seal.isSealed(bytes)) throw std::runtime_error(from + " does not begin with the sign");
    // The sign at the front doesn't prove that the key fits, so opening can still fail.
    const auto opened = seal.open(bytes);
    if (!opened) throw std::runtime_error(from + " does not open with this key");
    writeFile(to, *opened);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name counts too: `zozi-seal d.json seal a b` gives 5. Testing argc first keeps
    // argv[2] from being read when absent.
    if (argc != 5 || (std::string(argv[2]) != "seal" && std::string(argv[2]) != "open")) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        return run(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "zozi-seal: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
