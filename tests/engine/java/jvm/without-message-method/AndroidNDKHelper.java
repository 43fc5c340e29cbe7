package com.Orlaby.PantryParade;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

// The helper class without its message method: native code must send nothing, and neither
// crash nor leave an exception behind.
public class AndroidNDKHelper {
    static {
        System.loadLibrary("pantryjvmtest");
    }

    static native void testStartEngine(String dataFolder);
    static native void testSend(byte[] text);
    static native void testStopEngine();

    public static void main(String[] args) throws Exception {
        testStartEngine(Files.createTempDirectory("pantry-jvm").toString());
        testSend("{\"calling_method_name\":\"hideAd\"}".getBytes(StandardCharsets.UTF_8));
        testStopEngine();
        System.out.println("without the message method: nothing sent, nothing thrown");
    }
}
