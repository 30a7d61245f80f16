// SPDX-License-Identifier: MIT
package com.qvx.mobalane;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * Drives the native game as a phone host would, in real time, and checks what the game asked of
 * the activity. Arguments: library path, resource folder, writable folder, "full" (the activity
 * has every method) or "noexit" (it lacks exitGame1), and optionally the surface's width and
 * height in pixels (default 1136 x 640).
 */
public final class HostDriver {
  private static int width = 1136;
  private static int height = 640;
  // How the game shows its 1136 x 640 design area on the surface: whole, at the smaller of the
  // two scales, centred, the visible area growing past it on the other axis.
  private static float scale = 1;
  private static float originX = 0;
  private static float originY = 0;
  private static final String[] NUMBER_WORDS = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"
  };

  public static void main(String[] args) throws Exception {
    System.load(args[0]);
    new java.io.File(args[2]).mkdirs();
    GameLib.nativeSetResourceRoot(args[1]);
    GameLib.nativeSetWritablePath(args[2]);
    boolean full = args[3].equals("full");
    if (args.length >= 6) {
      width = Integer.parseInt(args[4]);
      height = Integer.parseInt(args[5]);
    }
    scale = Math.min(width / 1136f, height / 640f);
    originX = (1136 - width / scale) / 2;
    originY = (640 - height / scale) / 2;

    GameLib.nativeInit(width, height);
    GameLib.nativeInit(width, height); // a re-created surface: nothing restarts
    // The splash, then the fade to the title. The game runs on the real clock, and a slow machine
    // (or a sanitizer build) stretches its frames, so the driver waits for the screen itself.
    check(renderUntil("HelloWorld", 30), "title screen after the splash, got " + layerClass());

    check(GameLib.nativeKeyDown(4), "the game takes the back key");
    check(!GameLib.nativeKeyDown(24), "the game leaves other keys to the host");
    renderFor(0.1);
    check(HostLog.count("rtnActivity") == 1, "rtnActivity asked once: " + HostLog.calls);
    check(HostLog.count("exitGame1") == (full ? 1 : 0), "exitGame1 calls: " + HostLog.calls);
    check(layerClass().equals("HelloWorld"), "the title stays after the back key");

    if (full) walkToParentArea();
    System.out.println("host calls: " + HostLog.calls);
    System.out.println("PASS");
  }

  /** Parent button, the grown-ups' question, then the first tile. */
  private static void walkToParentArea() throws Exception {
    // The parent button, at a tenth of the visible width and 100 points below its top.
    tap(originX + width / scale / 10, originY + height / scale - 100);
    renderFor(0.3);
    String question = findText(tree(), " plus ");
    check(question != null, "the grown-ups' question shows");
    int answer = solve(question);
    for (char digit : Integer.toString(answer).toCharArray()) {
      Map<String, Object> key = findNodeWithText(tree(), String.valueOf(digit));
      check(key != null, "a key for " + digit);
      List<?> box = (List<?>) key.get("box");
      tap(num(box.get(0)) + num(box.get(2)) / 2, num(box.get(1)) + num(box.get(3)) / 2);
      renderFor(0.1);
    }
    check(renderUntil("ParentScene", 30), "parent area after the right answer, got " + layerClass());
    int before = HostLog.count("rtnActivity");
    tap(232, 416); // the first tile
    renderFor(0.2);
    check(HostLog.count("openUrl 1") == 1, "openUrl 1 sent: " + HostLog.calls);
    check(HostLog.count("rtnActivity") == before + 1, "one activity lookup per link");
  }

  private static int solve(String question) {
    List<Integer> numbers = new ArrayList<>();
    for (String word : question.toLowerCase().replaceAll("[^a-z ]", " ").split("\\s+")) {
      for (int n = 0; n < NUMBER_WORDS.length; n++) if (NUMBER_WORDS[n].equals(word)) numbers.add(n);
    }
    check(numbers.size() == 2, "two numbers in \"" + question + "\"");
    return numbers.get(0) + numbers.get(1);
  }

  /** Design point (y up) to a touch on the surface (pixels, y down). */
  private static void tap(float x, float y) throws Exception {
    float px = (x - originX) * scale, py = height - (y - originY) * scale;
    GameLib.nativeTouchesBegin(0, px, py);
    renderFor(0.05);
    GameLib.nativeTouchesEnd(0, px, py);
    renderFor(0.05);
  }

  /** Renders until the running screen is `layer` and no transition runs, or the time is up. */
  private static boolean renderUntil(String layer, double seconds) throws Exception {
    long end = System.nanoTime() + (long) (seconds * 1e9);
    while (System.nanoTime() < end) {
      if (layerClass().equals(layer)) {
        renderFor(0.1);
        return layerClass().equals(layer);
      }
      renderFor(0.05);
    }
    return false;
  }

  private static void renderFor(double seconds) throws Exception {
    long end = System.nanoTime() + (long) (seconds * 1e9);
    while (System.nanoTime() < end) {
      GameLib.nativeRender();
      Thread.sleep(16);
    }
  }

  @SuppressWarnings("unchecked")
  private static Map<String, Object> tree() {
    return (Map<String, Object>) Json.parse(GameLib.nativeDebugTree());
  }

  @SuppressWarnings("unchecked")
  private static String layerClass() {
    List<Object> children = (List<Object>) tree().get("children");
    if (children == null || children.isEmpty()) return "";
    return (String) ((Map<String, Object>) children.get(0)).get("class");
  }

  @SuppressWarnings("unchecked")
  private static String findText(Map<String, Object> node, String part) {
    Object text = node.get("text");
    if (text instanceof String && ((String) text).contains(part)) return (String) text;
    for (Object child : (List<Object>) node.get("children")) {
      String found = findText((Map<String, Object>) child, part);
      if (found != null) return found;
    }
    return null;
  }

  @SuppressWarnings("unchecked")
  private static Map<String, Object> findNodeWithText(Map<String, Object> node, String text) {
    if (text.equals(node.get("text")) && Boolean.TRUE.equals(node.get("visible"))) return node;
    for (Object child : (List<Object>) node.get("children")) {
      Map<String, Object> found = findNodeWithText((Map<String, Object>) child, text);
      if (found != null) return found;
    }
    return null;
  }

  private static float num(Object o) {
    return ((Double) o).floatValue();
  }

  private static void check(boolean ok, String what) {
    if (!ok) {
      System.out.println("FAIL: " + what);
      System.exit(1);
    }
  }
}
