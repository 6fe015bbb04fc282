#pragma once

#include <string>

#include "App/Framework/App.h"
#include "App/Framework/HostServices.h"

// Facts about the device, and the crash handler. A getter gives false, and leaves its argument alone, when the host has
// no answer.
class CSysUtil {
public:
    // Two characters or fewer count as no answer for these three.
    static bool GetMobileID(std::string& id);
    static bool GetPhoneNumber(std::string& number);
    static bool GetIMSI(std::string& imsi);

    static bool GetCacheDir(std::string& path) { return read(DeviceText::CacheDir, path); }
    static bool GetExternalCacheDir(std::string& path) { return read(DeviceText::ExternalCacheDir, path); }
    static bool GetFilesDir(std::string& path) { return read(DeviceText::FilesDir, path); }
    static bool GetExternalStorageDirectory(std::string& path) { return read(DeviceText::ExternalStorageDir, path); }
    static bool GetPackageName(std::string& name) { return read(DeviceText::PackageName, name); }
    static bool GetVersionName(std::string& name) { return read(DeviceText::VersionName, name); }
    static bool GetBuildModel(std::string& name) { return read(DeviceText::BuildModel, name); }
    static bool GetBuildManufacturer(std::string& name) { return read(DeviceText::BuildManufacturer, name); }
    static bool GetVersionCode(int& code);
    static bool GetApplicationMetaData(const std::string& name, std::string& value);

    // Opens http and https links only.
    static bool GoToURL(const std::string& url, std::string& answer);

    static bool IsNetworkConnected() { return app->host->isNetworkConnected(); }
    static bool IsMobileConnected() { return app->host->isMobileConnected(); }
    // No host is asked for these three.
    static bool IsWifiConnected() { return false; }
    static int GetConnectedType() { return -1; }
    static int GetSignalStrength() { return -1; }

    static bool GetWriteablePath(std::string& path);
    // Appends to a file of the data folder, creating it if need be.
    static bool AppendDataToFile(const std::string& name, const void* data, int length);

    // From now on the host hears of a crash before it takes its course, and a broken pipe is harmless.
    static void CrashHandlerSetup();

private:
    static bool read(DeviceText which, std::string& text);

    // Signal handlers belong to the process, so this outlasts a shutdown of the game.
    static inline bool s_bCrashSetupCompleted = false;
};
