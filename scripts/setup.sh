# Shared by ./run and ./test: installs the Debian packages that are missing and builds.
set -euo pipefail

PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev libfontconfig-dev
          fonts-liberation2 fonts-dejavu-core)
# An empty title bar is set on X11 directly, and the middle-button paste needs a window system:
# those suites run on a virtual X server.
PACKAGES+=(libxcb1-dev xvfb xauth)
# Qt's own Russian texts, for the edits' right-click menu.
PACKAGES+=(qt6-translations-l10n)
# The installed menu entries and metainfo are checked by the desktop's validators; the .deb's
# dependencies are worked out by dpkg-shlibdeps.
PACKAGES+=(desktop-file-utils appstream dpkg-dev)
# Qt SQL's drivers for the class journal: SQLite beside results.txt, PostgreSQL for a classroom server.
PACKAGES+=(libqt6sql6-sqlite libqt6sql6-psql)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    local root=$1
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
    cmake --build "$root/build" -j "$(nproc)"
}
