# shellcheck shell=bash
# What ./run, ./check and CI share: the Debian packages, and how a build is made. Sourced from the project's root.

packages=(
    # the compiler and the build
    g++ cmake ninja-build pkgconf ccache mold ca-certificates
    # the app's libraries, and what it needs to draw and to open links
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl-dev libopenal-dev libmpg123-dev
    libbox2d-dev nlohmann-json3-dev libutf8proc-dev libfmt-dev libcurl4-openssl-dev libcli11-dev
    libegl-mesa0 libgl1-mesa-dri xdg-utils
    # the tests
    libgtest-dev libgmock-dev
    # the content
    espeak-ng flite abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base libsox-fmt-mp3 lame
    tuxpaint-stamps-default
)
# Node often comes from elsewhere, and Debian's packages would then conflict with it.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

say() {
    echo "==> $*"
}

fail() {
    echo "$*" >&2
    exit 1
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian. Going on as if the likes of these were installed: $*"
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build DIRECTORY TARGET...
build() {
    local directory=$1 sanitize=OFF
    shift
    [[ $directory == build-sanitize ]] && sanitize=ON
    say "Building $* in $directory/"
    [[ -f $directory/build.ninja ]] || cmake -S . -B "$directory" -G Ninja -DFROSTFIN_SANITIZE=$sanitize
    cmake --build "$directory" --target "$@"
}
