package com.Orlaby.PantryParade;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.List;

// Drives the native bridge from a real JVM. "product": the game library's entry takes texts while
// no engine exists. "driver": the test library's headless engine, whose Java side sends back
// every text it receives.
public class JvmBridgeTest {
    private static int failures = 0;

    private static void check(boolean condition, String what) {
        if (!condition) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    private static byte[] bytes(int... values) {
        byte[] result = new byte[values.length];
        for (int i = 0; i < values.length; ++i) result[i] = (byte) values[i];
        return result;
    }

    // The game's texts are ASCII-escaped JSON; raw non-ASCII and NUL must cross as well.
    private static final String[] TEXTS = {
        "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"96\"}}",
        "{\"calling_method_name\":\"x\",\"calling_method_params\":{\"name\":\"Zo\\u00eb \\ud83c\\udf55\"}}",
        "{\"calling_method_name\":\"x\",\"calling_method_params\":{\"name\":\"Zo\u00eb \ud83c\udf55 \u20ac\"}}",
        "nul \u0000 inside",
    };

    private static void textsFromJavaReachTheMainThreadInTheNextFrame() throws Exception {
        for (String text : TEXTS) {
            Thread sender = new Thread(() -> AndroidNDKHelper.CPPNativeCallHandler(text), "java-sender");
            sender.start();
            sender.join();
            check(AndroidNDKHelper.takeReceived().isEmpty(), "nothing arrives before a frame runs: " + text);
            AndroidNDKHelper.testRunFrames(1);
            List<AndroidNDKHelper.Received> echoed = AndroidNDKHelper.takeReceived();
            check(echoed.size() == 1, "one echo per text: " + text);
            if (echoed.size() != 1) continue;
            check(echoed.get(0).text.equals(text), "the echo is the text: " + echoed.get(0).text);
            check(echoed.get(0).thread == Thread.currentThread(), "the echo comes from the frame's thread");
        }
    }

    private static void textsFromNativeArriveWithTheirExactBytes() {
        for (String text : TEXTS) {
            byte[] sent = text.getBytes(StandardCharsets.UTF_8);
            AndroidNDKHelper.testSend(sent);
            List<AndroidNDKHelper.Received> got = AndroidNDKHelper.takeReceived();
            check(got.size() == 1 && Arrays.equals(got.get(0).text.getBytes(StandardCharsets.UTF_8), sent),
                  "sent bytes arrive unchanged: " + text);
        }
        byte[] ascii = TEXTS[0].getBytes(StandardCharsets.UTF_8);
        AndroidNDKHelper.testSendFromNativeThread(ascii);
        List<AndroidNDKHelper.Received> got = AndroidNDKHelper.takeReceived();
        check(got.size() == 1 && got.get(0).text.equals(TEXTS[0]) && got.get(0).thread != Thread.currentThread(),
              "a native thread reaches the method too");
    }

    private static void textsThatAreNotUtf8AreRefused() {
        byte[][] broken = {bytes(0x7b, 0xc3), bytes(0xed, 0xa0, 0x80), bytes(0xc0, 0x80), bytes(0xff)};
        for (byte[] text : broken) AndroidNDKHelper.testSend(text);
        check(AndroidNDKHelper.takeReceived().isEmpty(), "texts that are not UTF-8 are not sent");
    }

    private static void textsWithoutAnEngineAreDropped() {
        AndroidNDKHelper.CPPNativeCallHandler("{\"calling_method_name\":\"nobody\"}");
    }

    private static void runTestLibrary() throws Exception {
        textsWithoutAnEngineAreDropped();
        AndroidNDKHelper.testStartEngine(Files.createTempDirectory("pantry-jvm").toString());
        AndroidNDKHelper.testRunFrames(2);
        check(AndroidNDKHelper.takeReceived().isEmpty(), "a text from before the engine is never delivered");
        textsFromJavaReachTheMainThreadInTheNextFrame();
        textsFromNativeArriveWithTheirExactBytes();
        textsThatAreNotUtf8AreRefused();
        AndroidNDKHelper.testStopEngine();
        textsWithoutAnEngineAreDropped();
    }

    public static void main(String[] args) throws Exception {
        if (args.length == 1 && args[0].equals("driver")) runTestLibrary();
        else if (args.length == 1 && args[0].equals("product")) textsWithoutAnEngineAreDropped();
        else throw new IllegalArgumentException("usage: JvmBridgeTest driver|product");
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
