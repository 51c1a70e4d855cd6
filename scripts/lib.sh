# Shared by the project's scripts: where things are, and installing what is missing.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${MJ_BUILD_DIR:-$ROOT/build}

# Every package the project needs, from Debian.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libssl-dev libgif-dev
  clang clang-format libclang-rt-14-dev llvm
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-microhei
  qt6-webengine-dev xdotool openbox icewm jwm mutter metacity kwin-x11 xfwm4 xfce4-panel dbus-x11
  x11-utils wmctrl libxcb1-dev
  espeak-ng microsocks xvfb xauth
)

install_packages() {
  # Nothing to ask when the last check passed after dpkg's database and this list last changed.
  local stamp="$BUILD_DIR/.packages-checked"
  if [ "$stamp" -nt /var/lib/dpkg/status ] && [ "$stamp" -nt "${BASH_SOURCE[0]}" ]; then
    return 0
  fi
  # One query for all of them: the packages installed, by name.
  local installed missing=()
  installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    awk '$2 == "install" && $4 == "installed" { printf "%s ", $1 }') " || true
  for p in "${PACKAGES[@]}"; do
    [[ "$installed" == *" $p "* ]] || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    mkdir -p "$BUILD_DIR" && touch "$stamp"
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a new build folder (an existing one reconfigures itself when a CMakeLists.txt has
# changed) and builds what has changed.
build_all() {
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
