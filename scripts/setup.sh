# Shared by run.sh and test.sh: installs what is missing and builds. Sourced from the project's root.

packages=(
    build-essential ccache clang-16 libclang-rt-16-dev clang-format cmake mold ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libcairo2-dev libpixman-1-dev libpango1.0-dev libjpeg-dev libpng-dev
    libprotobuf-dev protobuf-compiler rapidjson-dev liblua5.1-0-dev lua5.1 libcurl4-openssl-dev zlib1g-dev
    libminizip-dev libqrencode-dev libssl-dev libsqlite3-dev libfmt-dev libcli11-dev libxcb-shm0-dev
    fonts-noto-cjk fonts-noto-color-emoji fonts-lxgw-wenkai sox lame espeak-ng
    libogg-dev libvorbis-dev libopus-dev libflac-dev
    libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev libzbar-dev default-jdk-headless xvfb xdotool valgrind jq
)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; the build needs the equivalents of: ${packages[*]}" >&2
        return
    fi
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}
