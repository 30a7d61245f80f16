#!/usr/bin/env bash
# Installs the Debian packages the build, the resources and the tests need (only what is missing).
set -euo pipefail
packages=(
  cmake g++ make pkg-config python3
  libsdl2-dev libsdl2-mixer-dev libbox2d-dev libpugixml-dev libstb-dev nlohmann-json3-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin pngquant optipng python3-pil python3-fonttools lame sox fluidsynth fluid-soundfont-gm espeak-ng fonts-dejavu-core
  default-jdk-headless clang libclang-rt-14-dev xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
