package com.Orlaby.PantryParade;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.libsdl.app.SDLActivity;

// The game library in a real JVM, started and driven as the app's activity does under SDL's
// contract: its start entry runs on a thread of the activity's with the runner's options
// (headless, on wall time), touches and the back key arrive as SDL events, the app goes to the
// background and comes back, and this class answers the ad messages as the app's Java side would.
public class JvmGameTest {
    private static final Pattern NAME = Pattern.compile("\"calling_method_name\":\"([^\"]*)\"");
    private static final Pattern FRAME = Pattern.compile("^\\{\"f\":(\\d+),");
    private static final int BANNER_HEIGHT = 57;
    // Two seconds after the loading overlay starts, it asks for the interstitial.
    private static final int OVERLAY_FRAMES = 60;
    private static final int KEYCODE_BACK = 4;
    private static final String BACKGROUND = "\"state\":\"background\"";

    private static int failures = 0;
    private static final BlockingQueue<String> names = new LinkedBlockingQueue<>();
    private static volatile Thread gameThread;
    private static volatile boolean messageOffTheGameThread = false;

    private static void check(boolean condition, String what) {
        if (!condition) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    private static String nameOf(String text) {
        Matcher m = NAME.matcher(text);
        return m.find() ? m.group(1) : "";
    }

    // The app's Java side answers on its own thread; the game reads the answer in its next frame.
    private static void answerFromAnotherThread(String text) {
        Thread answering = new Thread(() -> AndroidNDKHelper.CPPNativeCallHandler(text), "ui");
        answering.start();
        try {
            answering.join();
        } catch (InterruptedException e) {
            throw new RuntimeException(e);
        }
    }

    private static boolean paused = false;
    private static Path trace;

    // The app stays away a while after the game has seen it leave: a slow frame (a loaded
    // machine, a sanitizer) must not let both notifications arrive at once.
    private static void resumeAfterTheGameLeft() {
        try {
            // A wall-time run writes its trace line by line.
            while (!Files.exists(trace) || !Files.readString(trace, StandardCharsets.ISO_8859_1).contains(BACKGROUND))
                Thread.sleep(20);
            Thread.sleep(400);
        } catch (Exception e) {
            throw new RuntimeException(e);
        }
        SDLActivity.nativeResume();
    }

    private static void answer(String text) {
        if (Thread.currentThread() != gameThread) messageOffTheGameThread = true;
        String name = nameOf(text);
        if (name.equals("loadAdMobBanner"))
            answerFromAnotherThread("{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\""
                                    + BANNER_HEIGHT + "\"}}");
        if (name.equals("loadAdMobInterstitial")) answerFromAnotherThread("{\"calling_method_name\":\"onCloseReturn\"}");
        // The app leaves while the loading overlay waits, and comes back a little later.
        if (name.equals("requestAdMobInterstitial") && !paused) {
            paused = true;
            SDLActivity.nativePause();
            new Thread(JvmGameTest::resumeAfterTheGameLeft, "resume").start();
        }
        names.add(name);
    }

    // Waits for a message, doing the action first and again each second until it comes.
    private static boolean await(String name, Runnable action) throws InterruptedException {
        for (int attempt = 0; attempt < 30; ++attempt) {
            action.run();
            for (String got; (got = names.poll(1, TimeUnit.SECONDS)) != null;)
                if (got.equals(name)) return true;
        }
        check(false, "no " + name + " arrived");
        return false;
    }

    // A tap at design points of the 960 x 640 screen, as the activity's view reports it.
    private static Runnable tap(float x, float y) {
        return () -> {
            SDLActivity.onNativeTouch(1, 0, 0, x / 960f, 1f - y / 640f, 1f);
            SDLActivity.onNativeTouch(1, 0, 1, x / 960f, 1f - y / 640f, 1f);
        };
    }

    private static int frameOf(String line) {
        Matcher m = FRAME.matcher(line);
        return m.find() ? Integer.parseInt(m.group(1)) : -1;
    }

    private static int firstFrame(List<String> lines, String piece) {
        for (String line : lines)
            if (line.contains(piece)) return frameOf(line);
        check(false, "the trace has " + piece);
        return -1;
    }

    private static long count(List<String> lines, String piece) {
        return lines.stream().filter(line -> line.contains(piece)).count();
    }

    private static void checkTrace(List<String> lines) {
        check(count(lines, "\"tag\":\"main\"") == 1, "one start, one main line");
        check(count(lines, "\"ev\":\"scene\",\"name\":\"MainMenu\"") == 1, "the main menu came");
        check(count(lines, "\"ev\":\"scene\",\"name\":\"GamePlayScene1\"") == 1, "level 1 came");
        check(count(lines, "scale of scene") > 0, "the banner's height squeezed the scene");
        check(count(lines, "\"ev\":\"screen\",\"name\":\"exitMenu\"") == 1, "the back key opened the exit dialog");
        check(count(lines, "\"ev\":\"exit\",\"code\":0") == 1, "the run ended with status 0");
        int background = firstFrame(lines, BACKGROUND);
        int foreground = firstFrame(lines, "\"state\":\"foreground\"");
        check(foreground > background, "frames passed in the background: " + background + " to " + foreground);
        List<String> between = new ArrayList<>();
        for (String line : lines) {
            int f = frameOf(line);
            if (f >= background && f < foreground) between.add(line);
        }
        check(between.size() == 1, "nothing of the game ran in the background: " + between);
        int request = firstFrame(lines, "requestAdMobInterstitial");
        int load = firstFrame(lines, "loadAdMobInterstitial");
        check(load - request - (foreground - background) == OVERLAY_FRAMES,
              "the overlay's wait stood still in the background: " + request + ", " + load);
    }

    public static void main(String[] args) throws Exception {
        Path data = Files.createTempDirectory("pantry-jvm-game");
        trace = data.resolve("trace.jsonl");
        String library = System.getProperty("pantry.libraryFile");
        String[] options = {"--headless", "--no-render", "--realtime", "--seconds", "120", "--assets", args[0],
                            "--data", data.resolve("data").toString(), "--trace", trace.toString()};
        AndroidNDKHelper.answerWith(JvmGameTest::answer);
        int[] status = {-1};
        gameThread = new Thread(() -> status[0] = SDLActivity.nativeRunMain(library, "SDL_main", options), "SDLThread");
        gameThread.start();

        Runnable nothing = () -> {};
        if (await("hideAd", nothing)) {
            check(SDLActivity.nativeRunMain(library, "SDL_main", options) == 1, "a second start is refused");
            Thread.sleep(1000);
            // The menu's play button, then level 1's button on the map.
            if (await("loadAdMobBanner", tap(480f, 196f))) {
                Thread.sleep(1000);
                if (await("requestAdMobInterstitial", tap(568.9f, 84.353f)) && await("loadAdMobInterstitial", nothing)) {
                    check(await("showAd", nothing), "the banner comes back after the interstitial");
                    Thread.sleep(500);
                    SDLActivity.onNativeKeyUp(KEYCODE_BACK);
                    await("hideAd", nothing);
                }
            }
        }
        SDLActivity.nativeQuit();
        gameThread.join(30000);
        check(!gameThread.isAlive() && status[0] == 0, "the start entry returned 0 on quit: " + status[0]);
        check(!messageOffTheGameThread, "every message came from the game's thread");
        if (Files.exists(trace)) checkTrace(Files.readAllLines(trace));
        else check(false, "a trace was written");
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
