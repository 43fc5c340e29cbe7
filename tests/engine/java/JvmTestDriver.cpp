// Natives of the JVM test library only: a headless engine inside the JVM whose Java side sends
// back every text it receives, and ways to send texts from the main thread or another one.
#include "engine/java/JniJavaSide.hpp"
#include "engine/platform/Engine.hpp"

#include <jni.h>

#include <memory>
#include <string>
#include <thread>

namespace {

std::unique_ptr<eng::Engine> engine;

std::string textOf(JNIEnv* env, jbyteArray bytes) {
    std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_testStartEngine(JNIEnv* env, jclass,
                                                                                     jstring dataFolder) {
    const char* folder = env->GetStringUTFChars(dataFolder, nullptr);
    engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, {}, folder});
    env->ReleaseStringUTFChars(dataFolder, folder);
    engine->setJava(std::make_unique<eng::JniJavaSide>(engine->mainThread()));
    engine->java().setReceiver([](const std::string& text) { engine->java().send(text); });
}

JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_testRunFrames(JNIEnv*, jclass, jint count) {
    for (jint i = 0; i < count; ++i) engine->runFrame();
}

JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_testStopEngine(JNIEnv*, jclass) {
    engine.reset();
}

JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_testSend(JNIEnv* env, jclass, jbyteArray text) {
    engine->java().send(textOf(env, text));
}

JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_testSendFromNativeThread(JNIEnv* env, jclass,
                                                                                              jbyteArray text) {
    std::thread([text = textOf(env, text)] { engine->java().send(text); }).join();
}

}  // extern "C"
