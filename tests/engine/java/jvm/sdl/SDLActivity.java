package org.libsdl.app;

// The natives of SDL's Android activity, as the test's stand-in for SDL's glue implements them.
public class SDLActivity {
    static {
        System.loadLibrary("pantrysdlglue");
    }

    public static native int nativeRunMain(String library, String function, Object arguments);
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeQuit();
    public static native void onNativeTouch(int touchDevId, int pointerFingerId, int action, float x, float y, float p);
    public static native void onNativeKeyUp(int keycode);
}
