// SPDX-License-Identifier: MIT
// The entry points the phone host calls, as static natives of com.qvx.mobalane.GameLib.
#include <jni.h>

#include <chrono>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "JniBridge.h"
#include "JniHostServices.h"
#include "NativeGame.h"
#include "core/Director.h"
#include "debug/NodeTree.h"
#include "scene/Scene.h"

namespace {

// Translates the host's JNI calls into calls on the single NativeGame, which holds the state and
// decides whether a call has an effect. Strings and touch arrays are copied into C++ values first,
// so no Java reference is passed on. The library load stores the VM, the two path setters belong
// before nativeInit, and frames, input and pause or resume have an effect only once that has
// succeeded. The debug tree bypasses NativeGame and reads the director directly.
std::string javaString(JNIEnv* env, jstring text) {
  return JniBridge::toString(env, text);
}

// Copies the three parallel arrays of a multi-touch event; a short array shortens the event.
template <class Each>
void forEachTouch(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, Each each) {
  // A null array drops the whole event, since no touch can be put together without its id and both
  // coordinates.
  if (!ids || !xs || !ys) return;
  jsize n = env->GetArrayLength(ids);
  // With 3 ids, 2 xs and 3 ys, n is 2 and the third id is ignored, which keeps the region copies
  // below within all three arrays.
  n = std::min({n, env->GetArrayLength(xs), env->GetArrayLength(ys)});
  std::vector<jint> id(n);
  std::vector<jfloat> x(n), y(n);
  // The region calls copy into the vectors, so there are no array elements to release on the early
  // return or after the loop.
  env->GetIntArrayRegion(ids, 0, n, id.data());
  env->GetFloatArrayRegion(xs, 0, n, x.data());
  env->GetFloatArrayRegion(ys, 0, n, y.data());
  // A failed copy drops the event whole, before a touch with unset coordinates reaches the game.
  if (JniBridge::clearException(env)) return;
  for (jsize i = 0; i < n; ++i) each(id[i], x[i], y[i]);
}

}  // namespace

extern "C" {

// Runs when the library is loaded, ahead of the natives below. The VM is kept because
// JniBridge::env needs it to find the thread's environment, and the returned version is the one
// env asks for.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  JniBridge::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeSetResourceRoot(JNIEnv* env, jclass,
                                                                           jstring path) {
  NativeGame::instance().setResourceRoot(javaString(env, path));
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeSetWritablePath(JNIEnv* env, jclass,
                                                                           jstring path) {
  NativeGame::instance().setWritablePath(javaString(env, path));
}

// May be called again when the surface is re-created: NativeGame::init then returns early and the
// new host services object is simply destroyed. The delegate is passed as a factory so that an
// AppDelegate is built only when the game really launches.
JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeInit(JNIEnv*, jclass, jint width,
                                                                jint height) {
  NativeGame::instance().init(width, height, std::make_unique<JniHostServices>(),
                              [] { return std::make_unique<AppDelegate>(); });
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeRender(JNIEnv*, jclass) {
  NativeGame::instance().render();
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                        jfloat x, jfloat y) {
  NativeGame::instance().touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                      jfloat x, jfloat y) {
  NativeGame::instance().touchEnded(id, x, y);
}

// Moves and cancels carry several fingers in parallel arrays, while begin and end carry one finger
// per call. Each entry is queued as a separate touch, in array order.
JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeTouchesMove(JNIEnv* env, jclass,
                                                                       jintArray ids,
                                                                       jfloatArray xs,
                                                                       jfloatArray ys) {
  forEachTouch(env, ids, xs, ys,
               [](int id, float x, float y) { NativeGame::instance().touchMoved(id, x, y); });
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                         jintArray ids,
                                                                         jfloatArray xs,
                                                                         jfloatArray ys) {
  forEachTouch(env, ids, xs, ys,
               [](int id, float x, float y) { NativeGame::instance().touchCancelled(id, x, y); });
}

// JNI_TRUE tells the host that the key was taken; before initialisation the back key is refused as
// well.
JNIEXPORT jboolean JNICALL Java_com_qvx_mobalane_GameLib_nativeKeyDown(JNIEnv*, jclass,
                                                                       jint keyCode) {
  return NativeGame::instance().keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeOnPause(JNIEnv*, jclass) {
  NativeGame::instance().pause();
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeOnResume(JNIEnv*, jclass) {
  NativeGame::instance().resume();
}

JNIEXPORT void JNICALL Java_com_qvx_mobalane_GameLib_nativeSetAccelerometer(JNIEnv*, jclass,
                                                                            jfloat x, jfloat y,
                                                                            jfloat z) {
  NativeGame::instance().accelerate(x, y, z);
}

// For host developers and the host tests: the running scene's node tree as JSON text, in the
// headless driver's "tree" form.
JNIEXPORT jstring JNICALL Java_com_qvx_mobalane_GameLib_nativeDebugTree(JNIEnv* env, jclass) {
  // With no running scene the result is the JSON text null, not a null Java reference, so the
  // caller can parse it either way.
  rex::Scene* scene = rex::Director::instance().runningScene();
  std::string text = scene ? rex::describeNodeTree(*scene).dump() : "null";
  return env->NewStringUTF(text.c_str());
}

}  // extern "C"
