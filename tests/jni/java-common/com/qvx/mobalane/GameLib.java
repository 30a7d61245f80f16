// SPDX-License-Identifier: MIT
package com.qvx.mobalane;

/** The native game library's entry points, as the phone host declares them. */
public final class GameLib {
  private GameLib() {}

  public static native void nativeSetResourceRoot(String path);
  public static native void nativeSetWritablePath(String path);
  public static native void nativeInit(int width, int height);
  public static native void nativeRender();
  public static native void nativeTouchesBegin(int id, float x, float y);
  public static native void nativeTouchesEnd(int id, float x, float y);
  public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
  public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
  public static native boolean nativeKeyDown(int keyCode);
  public static native void nativeOnPause();
  public static native void nativeOnResume();
  public static native void nativeSetAccelerometer(float x, float y, float z);
  public static native String nativeDebugTree();
}
