// Both directions of the JNI layer: the load hook, the message method call, the native entry.
#include "engine/java/JniJavaSide.hpp"

#include "engine/base/Log.hpp"
#include "engine/java/ModifiedUtf8.hpp"

#include <jni.h>

#include <optional>

namespace eng {
namespace {

constexpr const char* kHelperClass = "com/Orlaby/PantryParade/AndroidNDKHelper";
constexpr const char* kMessageMethod = "RecieveCppMessage";
constexpr const char* kMessageSignature = "(Ljava/lang/String;)V";

// Set while the library is loaded; the class is looked up at load time because FindClass on a
// native thread would search the system class loader, which does not know the app's classes.
JavaVM* javaVm = nullptr;
jclass helperClass = nullptr;
jmethodID messageMethod = nullptr;

// Threads the library attached are detached when they end, as the JVM requires.
struct AttachedThread {
    ~AttachedThread() {
        if (attached && javaVm) javaVm->DetachCurrentThread();
    }
    bool attached = false;
};

JNIEnv* threadEnvironment() {
    JNIEnv* env = nullptr;
    const jint state = javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
    if (javaVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    thread_local AttachedThread thread;
    thread.attached = true;
    return env;
}

void clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
}

void findHelperClass(JNIEnv* env) {
    jclass found = env->FindClass(kHelperClass);
    if (!found) {
        env->ExceptionClear();
        logf("java", "no class %s: nothing will be sent to the Java side", kHelperClass);
        return;
    }
    helperClass = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    messageMethod = env->GetStaticMethodID(helperClass, kMessageMethod, kMessageSignature);
    if (!messageMethod) {
        env->ExceptionClear();
        logf("java", "no static %s%s in %s: nothing will be sent to the Java side", kMessageMethod,
             kMessageSignature, kHelperClass);
    }
}

}  // namespace

bool JniJavaSide::loadedByJvm() { return javaVm != nullptr; }

void JniJavaSide::transmit(const std::string& jsonText) {
    if (!javaVm || !messageMethod) return;
    const std::optional<std::string> text = toModifiedUtf8(jsonText);
    if (!text) {
        logf("java", "refused to send a text of %zu bytes that is not UTF-8", jsonText.size());
        return;
    }
    JNIEnv* env = threadEnvironment();
    if (!env) {
        log("java", "this thread cannot reach the JVM; a message was dropped");
        return;
    }
    jstring javaText = env->NewStringUTF(text->c_str());
    if (!javaText) {
        clearPendingException(env);
        log("java", "the JVM has no room for a message; it was dropped");
        return;
    }
    env->CallStaticVoidMethod(helperClass, messageMethod, javaText);
    clearPendingException(env);
    env->DeleteLocalRef(javaText);
}

}  // namespace eng

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    eng::javaVm = vm;
    eng::findHelperClass(env);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (eng::helperClass && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        env->DeleteGlobalRef(eng::helperClass);
    eng::helperClass = nullptr;
    eng::messageMethod = nullptr;
    eng::javaVm = nullptr;
}

extern "C" JNIEXPORT void JNICALL Java_com_Orlaby_PantryParade_AndroidNDKHelper_CPPNativeCallHandler(
    JNIEnv* env, jclass, jstring text) {
    if (!text) return;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return;  // out of memory; the JVM has thrown already
    const auto length = static_cast<std::size_t>(env->GetStringUTFLength(text));
    // No C++ exception may cross into the JVM.
    try {
        eng::deliverFromJava(eng::fromModifiedUtf8({chars, length}));
    } catch (...) {
        eng::log("java", "a text from the Java side was lost");
    }
    env->ReleaseStringUTFChars(text, chars);
}
