// SPDX-License-Identifier: MIT
#include "JniBridge.h"

namespace {
// Keeps the process-wide VM pointer through which native code finds its JNIEnv, and wraps
// exception clearing and string conversion. setJavaVM has to run first, since env returns null
// until then.
JavaVM* g_vm = nullptr;
}

void JniBridge::setJavaVM(JavaVM* vm) {
  g_vm = vm;
}

JavaVM* JniBridge::javaVM() {
  return g_vm;
}

JNIEnv* JniBridge::env() {
  if (!g_vm) return nullptr;
  void* env = nullptr;
  if (g_vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

bool JniBridge::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

std::string JniBridge::toString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) {
    clearException(env);
    return {};
  }
  // Copied before the release, after which chars is no longer valid.
  std::string result(chars);
  env->ReleaseStringUTFChars(text, chars);
  return result;
}
