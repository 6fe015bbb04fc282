package com.tarvo.jniutil;

// A Java side that offers none of the calls: only the natives are declared.
public final class PlatformFunction {
    public static native void onFinish(boolean success);
    public static native String getFeedbackUserId();
}
