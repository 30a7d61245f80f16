// SPDX-License-Identifier: MIT
package com.qvx.mobalane;

/** A test activity with every method the game calls; it records the calls. */
public class Tovasi {
  private static final Tovasi running = new Tovasi();

  public static Object rtnActivity() {
    HostLog.record("rtnActivity");
    return running;
  }

  public void exitGame1() {
    HostLog.record("exitGame1");
  }

  public void openUrl(int link) {
    HostLog.record("openUrl " + link);
  }
}
