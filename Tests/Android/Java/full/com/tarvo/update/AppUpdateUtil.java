package com.tarvo.update;

import com.tarvo.jniutil.Calls;

// Answers a check on a thread of its own, as a download would.
public final class AppUpdateUtil {
    private static volatile String[] offer;

    // Description, version and link of the next check's find; an empty version for none.
    public static void offer(String description, String version, String link) {
        offer = version.isEmpty() ? null : new String[] {description, version, link};
    }

    public static void doCheckUpdate() {
        Calls.add("doCheckUpdate");
        final String[] found = offer;
        new Thread(() -> {
            onNativeCheckUpdateBegan();
            if (found == null) {
                onNativeCheckUpdateResultWithoutUpdate();
            } else {
                onNativeCheckUpdateResultWithUpdate(found[0], found[1], found[2]);
            }
        }).start();
    }

    public static native void onNativeCheckUpdateBegan();
    public static native void onNativeCheckUpdateResultWithoutUpdate();
    public static native void onNativeCheckUpdateResultWithUpdate(String description, String version, String link);
}
