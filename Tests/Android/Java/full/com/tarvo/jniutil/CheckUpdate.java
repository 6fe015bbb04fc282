package com.tarvo.jniutil;

public final class CheckUpdate {
    public static native String getClientVersion();
}
