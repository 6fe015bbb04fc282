#pragma once

// The Java side's update check. It answers through the natives of its class: the check began, and then no update or
// an update with its description, version and link.
struct AppUpdatePlatformAndroid {
    // False when the Java side has no such method: then nobody will answer.
    static bool doCheckUpdate();
};
