package com.tarvo.jniutil;

public final class SysUtil {
    private static final SysUtil instance = new SysUtil();
    // What getMobileID gives; the tests change it.
    public static String mobileId = "a1b2c3";

    public static Object rtnObject() {
        return instance;
    }

    public String getMobileID() {
        return mobileId;
    }

    public String getPhoneNumber() {
        return "13800000000";
    }

    public String getIMSI() {
        return "46";
    }

    public String getCacheDir() {
        return "/data/cache";
    }

    public String getExternalCacheDir() {
        return "";
    }

    public String getFilesDir() {
        return "/data/files";
    }

    public String getExternalStorageDirectory() {
        return null;
    }

    public String getPackageName() {
        return "com.tarvo.zozi";
    }

    public String getVersionName() {
        return "1.1.0";
    }

    public String getBuildModel() {
        return "模型 🀄";
    }

    // As a device that does not let the application see it.
    public String getBuildManufacturer() {
        throw new SecurityException("not allowed");
    }

    public int getVersionCode() {
        return 10100;
    }

    public String getApplicationMetaData(String name) {
        return name.equals("CHANNEL") ? "tarvo" : "";
    }

    public String ShowUrl(String url) {
        return "shown " + url;
    }

    public boolean isNetworkConnected() {
        return true;
    }

    public boolean isMobileConnected() {
        return false;
    }

    public static int getConnectedType() {
        return 2;
    }

    public static int getSignalStrength() {
        return -1;
    }

    public static void nativeCrashed() {
        Calls.add("nativeCrashed");
    }
}
