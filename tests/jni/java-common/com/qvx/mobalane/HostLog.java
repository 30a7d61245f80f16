// SPDX-License-Identifier: MIT
package com.qvx.mobalane;

import java.util.ArrayList;
import java.util.List;

/** What the test activity was asked to do, in order. */
public final class HostLog {
  private HostLog() {}

  public static final List<String> calls = new ArrayList<>();

  public static synchronized void record(String call) {
    calls.add(call);
  }

  public static synchronized int count(String call) {
    int n = 0;
    for (String c : calls) if (c.equals(call)) n++;
    return n;
  }
}
