package com.tarvo.jniutil;

import java.util.ArrayList;
import java.util.List;

// One line for every request that reached the Java side, for the tests to take.
public final class Calls {
    private static final List<String> lines = new ArrayList<>();

    public static synchronized void add(String line) {
        lines.add(line);
    }

    public static synchronized String take() {
        final String all = String.join("\n", lines);
        lines.clear();
        return all;
    }
}
