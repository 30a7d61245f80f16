// SPDX-License-Identifier: MIT
#pragma once

#include <jni.h>

#include <string>

// The Java VM the library was loaded into, and the small lookups every call into Java needs.
// Every failed lookup clears its pending Java exception, so the game goes on as if the method
// did not exist.
class JniBridge {
 public:
  static void setJavaVM(JavaVM* vm);
  static JavaVM* javaVM();
  // The calling thread's environment, or null when the thread is not attached (or no VM).
  static JNIEnv* env();

  // Clears a pending exception; true when there was one.
  static bool clearException(JNIEnv* env);
  // Modified UTF-8 of a Java string; empty for null.
  static std::string toString(JNIEnv* env, jstring text);
};
