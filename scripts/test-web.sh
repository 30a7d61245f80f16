#!/usr/bin/env bash
# The game in a web browser, tested: builds build-web/ (scripts/web.sh --no-serve), installs the
# test's DevTools client from tests/web/package-lock.json and plays the page in Debian's
# chromium, headless, served from this machine only. CI calls it last, with its own time budget
# (REX_WEB_TEST_BUDGET seconds, default 1800).
set -euo pipefail
cd "$(dirname "$0")/.."
budget="${REX_WEB_TEST_BUDGET:-1800}"
start=$SECONDS
timeout "$budget" scripts/web.sh --no-serve
# The browser and the node that drives it: Debian's, where the machine has none.
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  as_root=""; [ "$(id -u)" -ne 0 ] && as_root="sudo"
  $as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq "${missing[@]}"
fi
# The client only: it never fetches a browser of its own.
PUPPETEER_SKIP_DOWNLOAD=1 npm --prefix tests/web ci --no-audit --no-fund --loglevel=error
left=$((budget - (SECONDS - start)))
[ $left -gt 60 ] || { echo "test-web.sh: the build used the whole budget of ${budget} s" >&2; exit 1; }
timeout "$left" node tests/web/play.mjs build-web "$@"
echo "test-web.sh: build and test took $((SECONDS - start)) s"
