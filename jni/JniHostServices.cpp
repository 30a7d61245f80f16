// SPDX-License-Identifier: MIT
#include "JniHostServices.h"

#include <algorithm>
#include <cctype>

#include "JniBridge.h"

namespace {

// The activity object as a local reference of the current native call; released with this.
class JniActivity : public rex::HostActivity {
 public:
  JniActivity(JNIEnv* env, jobject activity) : env_(env), activity_(activity) {}
  // A JNIEnv belongs to one thread, so this object must be used and destroyed on the thread that
  // made it, before the native call returns.
  ~JniActivity() override { env_->DeleteLocalRef(activity_); }

  bool hasMethod(const std::string& name, const std::string& signature) override {
    return lookUp(name, signature) != nullptr;
  }

  void call(const std::string& name, const std::string& signature,
            std::optional<int> arg) override {
    // Looked up on every call, so callers need not ask hasMethod first: an absent method makes the
    // call do nothing. The signature has to match the argument, such as "(I)V" with an int and
    // "()V" without.
    jmethodID method = lookUp(name, signature);
    if (!method) return;
    if (arg)
      env_->CallVoidMethod(activity_, method, jint(*arg));
    else
      env_->CallVoidMethod(activity_, method);
    // An exception thrown by the host stays in the host: the game goes on.
    JniBridge::clearException(env_);
  }

 private:
  jmethodID lookUp(const std::string& name, const std::string& signature) {
    jclass type = env_->GetObjectClass(activity_);
    if (!type) {
      JniBridge::clearException(env_);
      return nullptr;
    }
    // GetMethodID returns null and leaves an exception pending when the method is absent. It is
    // cleared here because further JNI calls are not allowed while one is pending.
    jmethodID method = env_->GetMethodID(type, name.c_str(), signature.c_str());
    JniBridge::clearException(env_);
    // The method ID stays valid without this reference, as the live activity keeps its class
    // loaded.
    env_->DeleteLocalRef(type);
    return method;
  }

  JNIEnv* env_;
  jobject activity_;
};

}  // namespace

std::unique_ptr<rex::HostActivity> JniHostServices::activity() {
  JNIEnv* env = JniBridge::env();
  if (!env) return nullptr;
  jclass type = env->FindClass(kActivityClass);
  if (!type) {
    JniBridge::clearException(env);
    return nullptr;
  }
  // The getter is declared to return a plain Object, so JniActivity finds methods through the
  // object's runtime class.
  jmethodID getter = env->GetStaticMethodID(type, "rtnActivity", "()Ljava/lang/Object;");
  if (!getter) {
    JniBridge::clearException(env);
    env->DeleteLocalRef(type);
    return nullptr;
  }
  jobject activity = env->CallStaticObjectMethod(type, getter);
  // The exception is cleared before the class reference is released, and its outcome is kept for
  // the test below.
  bool threw = JniBridge::clearException(env);
  env->DeleteLocalRef(type);
  if (threw || !activity) {
    if (activity) env->DeleteLocalRef(activity);
    return nullptr;
  }
  return std::make_unique<JniActivity>(env, activity);
}

std::string JniHostServices::deviceLanguage() {
  // Each step that fails leaves the string empty, which ends in the fallback "en".
  JNIEnv* env = JniBridge::env();
  if (!env) return "en";
  std::string language;
  jclass locale = env->FindClass("java/util/Locale");
  if (locale) {
    jmethodID getDefault = env->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;");
    jmethodID getLanguage = env->GetMethodID(locale, "getLanguage", "()Ljava/lang/String;");
    if (getDefault && getLanguage) {
      jobject current = env->CallStaticObjectMethod(locale, getDefault);
      if (current && !JniBridge::clearException(env)) {
        auto text = static_cast<jstring>(env->CallObjectMethod(current, getLanguage));
        if (!JniBridge::clearException(env)) language = JniBridge::toString(env, text);
        if (text) env->DeleteLocalRef(text);
      }
      if (current) env->DeleteLocalRef(current);
    }
    env->DeleteLocalRef(locale);
  }
  // Covers the paths that skipped the checks above, such as a missing class or method or a
  // getDefault that threw.
  JniBridge::clearException(env);
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // "PT" has become "pt" by now; longer codes are cut to two letters, and an empty or one-letter
  // result gives "en".
  return language.size() >= 2 ? language.substr(0, 2) : "en";
}
