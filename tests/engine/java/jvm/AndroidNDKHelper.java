package com.Orlaby.PantryParade;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

// Stands in for the app's helper class: records every text native code sends to it, and
// declares the natives of the game library and of the test library.
public class AndroidNDKHelper {
    static {
        System.loadLibrary(System.getProperty("pantry.library", "pantryparade"));
    }

    public static final class Received {
        public final String text;
        public final Thread thread;

        Received(String text, Thread thread) {
            this.text = text;
            this.thread = thread;
        }
    }

    private static final List<Received> received = new ArrayList<>();
    // Answers as the app's Java side would, on the thread that sent the text.
    private static volatile Consumer<String> answerer = text -> {};

    public static void RecieveCppMessage(String text) {
        synchronized (received) {
            received.add(new Received(text, Thread.currentThread()));
        }
        answerer.accept(text);
    }

    public static void answerWith(Consumer<String> answer) {
        answerer = answer;
    }

    // What has arrived since the last call.
    public static List<Received> takeReceived() {
        synchronized (received) {
            List<Received> taken = new ArrayList<>(received);
            received.clear();
            return taken;
        }
    }

    public static native void CPPNativeCallHandler(String text);

    // The test library only: a headless engine whose Java side sends back every text it receives.
    static native void testStartEngine(String dataFolder);
    static native void testRunFrames(int count);
    static native void testStopEngine();
    static native void testSend(byte[] text);
    static native void testSendFromNativeThread(byte[] text);
}
