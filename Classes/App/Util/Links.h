/*
 * Fills the deployment's link templates afresh at each call, so the links follow the current
 * settings.
 */
#pragma once

#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "App/Util/Url.h"

// The links to the game itself.
namespace version {

inline std::string getDefaultRedirectLink() {
    // The channel goes in as an encoded query, whereas the store links take the store id as it
    // stands.
    return util::url::fillTemplate(config::deployment().redirectLinkTemplate,
                                   util::url::encodeQuery({{"channel", CHANNEL_TYPE}}));
}

inline std::string getIOSDownloadLink() {
    return util::url::fillTemplate(config::deployment().storeDownloadLinkTemplate, config::deployment().storeId);
}

inline std::string getIOSLookupLink() {
    return util::url::fillTemplate(config::deployment().storeLookupLinkTemplate, config::deployment().storeId);
}

}  // namespace version
