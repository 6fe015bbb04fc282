package com.tarvo.jniutil;

// Has its instance, but none of the methods asked of it.
public final class SysUtil {
    private static final SysUtil instance = new SysUtil();

    public static Object rtnObject() {
        return instance;
    }
}
