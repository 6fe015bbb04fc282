/*
 * Looks the web server's host up on every call and stores an override before sending the event, so
 * a listener that asks again gets the new host.
 */
#include "LocalStorage/Developer.h"

#include "App/Config/Deployment.h"
#include "LocalStorage/ReaderWriter.h"

namespace developer {
namespace {

constexpr auto kHostKey = "server_host_developer";

}  // namespace

std::string getServerHost() {
    const std::string stored = util::ReaderWriter::LoadStringFromXML(kHostKey);
    return stored.empty() ? config::deployment().serverHost : stored;
}

void setServerHost(const std::string& host) {
    util::ReaderWriter::SaveStringToXML(kHostKey, host);
    engine::dispatchEvent(NTF_SERVER_HOST_CHANGED);
}

}  // namespace developer
