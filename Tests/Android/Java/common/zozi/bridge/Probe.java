package zozi.bridge;

import com.tarvo.jniutil.PlatformFunction;

// What the tests ask of the Java side besides the game's own classes.
public final class Probe {
    private static volatile String feedbackUserId;

    // As the activity does when it starts.
    public static void load() {
        System.loadLibrary("zozi_android");
    }

    // Asks for the user id on a thread of Java's own; feedbackUserId() has the answer once it came.
    public static void askFeedbackUserIdElsewhere() {
        feedbackUserId = null;
        new Thread(() -> feedbackUserId = PlatformFunction.getFeedbackUserId()).start();
    }

    public static String feedbackUserId() {
        return feedbackUserId;
    }

    // A plain object for the field helpers.
    public static Object fields() {
        return new Fields();
    }

    static final class Fields {
        String text = "before";
        int number = 1;
        long big = 2;
        float ratio = 0.5f;
    }
}
