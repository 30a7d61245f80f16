// SPDX-License-Identifier: MIT
package com.qvx.mobalane;

/** A test activity of an older host: it has no way to leave the game. */
public class Tovasi {
  private static final Tovasi running = new Tovasi();

  public static Object rtnActivity() {
    HostLog.record("rtnActivity");
    return running;
  }

  public void openUrl(int link) {
    HostLog.record("openUrl " + link);
  }
}
