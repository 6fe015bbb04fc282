package com.tarvo.jniutil;

public final class PlatformFunction {
    public static void openURL(String url) {
        Calls.add("openURL " + url);
    }

    public static void openApplication(String pkg, String data) {
        Calls.add("openApplication " + pkg + " " + data);
    }

    public static boolean canOpenApplication(String pkg) {
        return pkg.equals("com.example.installed");
    }

    public static float getBatteryLevel() {
        return 0.425f;
    }

    public static void showFeedback() {
        Calls.add("showFeedback");
    }

    public static void sharePage(int platform, int category, String title, String text, String link) {
        Calls.add("sharePage " + platform + " " + category + " " + title + "|" + text + "|" + link);
    }

    public static void shareImage(int platform, String path) {
        Calls.add("shareImage " + platform + " " + path);
    }

    public static void onSaveImage(String path) {
        Calls.add("onSaveImage " + path);
    }

    public static void copyText(String text) {
        Calls.add("copyText " + text);
    }

    public static native void onFinish(boolean success);
    public static native String getFeedbackUserId();
    public static native String getChannelType();
    public static native String getUmengAppKey();
    public static native String getWXAppId();
    public static native String getWXAppSecret();
    public static native String getQQAppId();
    public static native String getQQAppKey();
    public static native String getSinaAppId();
    public static native String getSinaAppSecret();
    public static native String getDefaultRedirectLink();
}
