// Stands in for SDL's Android glue, the natives of its activity class: the start entry is looked
// up by name in the app's library and run with the activity's arguments on the caller's thread,
// and the activity's pause, resume, quit, touches and keys become the SDL events that SDL's glue
// makes of them on a device. Touch points are given in parts of the window (SDL's glue divides
// the view's pixels by its size).
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// android.view.MotionEvent and android.view.KeyEvent
constexpr jint kActionDown = 0, kActionUp = 1, kActionMove = 2;
constexpr jint kKeycodeBack = 4;

std::string stringOf(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

void push(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) std::fprintf(stderr, "glue: an event was lost: %s\n", SDL_GetError());
}

void pushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    push(event);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_org_libsdl_app_SDLActivity_nativeRunMain(JNIEnv* env, jclass, jstring library,
                                                                     jstring function, jobject argumentArray) {
    const auto arguments = static_cast<jobjectArray>(argumentArray);
    void* handle = dlopen(stringOf(env, library).c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "glue: %s\n", dlerror());
        return -1;
    }
    using Main = int (*)(int, char**);
    const auto main = reinterpret_cast<Main>(dlsym(handle, stringOf(env, function).c_str()));
    if (!main) {
        std::fprintf(stderr, "glue: no start entry: %s\n", dlerror());
        dlclose(handle);
        return -1;
    }
    std::vector<std::string> texts = {"app_process"};
    for (jsize i = 0; i < env->GetArrayLength(arguments); ++i) {
        auto argument = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        texts.push_back(stringOf(env, argument));
        env->DeleteLocalRef(argument);
    }
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    const int status = main(static_cast<int>(texts.size()), argv.data());
    dlclose(handle);
    return status;
}

JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_nativePause(JNIEnv*, jclass) {
    pushType(SDL_APP_WILLENTERBACKGROUND);
    pushType(SDL_APP_DIDENTERBACKGROUND);
}

JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_nativeResume(JNIEnv*, jclass) {
    pushType(SDL_APP_WILLENTERFOREGROUND);
    pushType(SDL_APP_DIDENTERFOREGROUND);
}

JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_nativeQuit(JNIEnv*, jclass) {
    pushType(SDL_QUIT);
    pushType(SDL_APP_TERMINATING);
}

JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_onNativeTouch(JNIEnv*, jclass, jint device, jint finger,
                                                                     jint action, jfloat x, jfloat y, jfloat pressure) {
    if (action != kActionDown && action != kActionUp && action != kActionMove) return;
    SDL_Event event{};
    event.tfinger.type = action == kActionDown ? SDL_FINGERDOWN : action == kActionUp ? SDL_FINGERUP : SDL_FINGERMOTION;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = pressure;
    push(event);
}

JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_onNativeKeyUp(JNIEnv*, jclass, jint keycode) {
    if (keycode != kKeycodeBack) return;
    SDL_Event event{};
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    push(event);
}

}  // extern "C"
