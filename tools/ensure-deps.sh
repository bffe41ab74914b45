#!/usr/bin/env bash
# Installs from Debian's packages whatever a build step needs and is missing.
#   tools/ensure-deps.sh            cmake, g++, make, python3, GoogleTest
#   tools/ensure-deps.sh brain      cmake, g++, make: enough for the brain alone
#   tools/ensure-deps.sh windows    the mingw-w64 cross compiler
#   tools/ensure-deps.sh wine       wine, to run the Windows brain
#   tools/ensure-deps.sh web        Emscripten, node and clang's profile runtime, for the WebAssembly build
#   tools/ensure-deps.sh browser    Chromium, its driver and Selenium, for the page's tests
set -euo pipefail
missing=()
case "${1:-base}" in
  brain|base)
    command -v cmake >/dev/null 2>&1 || missing+=(cmake)
    command -v g++ >/dev/null 2>&1 || missing+=(g++)
    command -v make >/dev/null 2>&1 || missing+=(make)
    if [ "${1:-base}" = base ]; then
      command -v python3 >/dev/null 2>&1 || missing+=(python3)
      [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    fi
    ;;
  windows)
    command -v cmake >/dev/null 2>&1 || missing+=(cmake)
    command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64-posix)
    [ -f /usr/src/googletest/googletest/CMakeLists.txt ] || missing+=(googletest)
    ;;
  web)
    command -v cmake >/dev/null 2>&1 || missing+=(cmake)
    command -v emcc >/dev/null 2>&1 || missing+=(emscripten)
    command -v node >/dev/null 2>&1 || missing+=(nodejs)
    # The profile for the web build comes from clang's native instrumentation.
    compgen -G '/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.profile-x86_64.a' >/dev/null || missing+=(libclang-rt-14-dev)
    ;;
  browser)
    [ -x /usr/bin/chromium ] || missing+=(chromium)
    [ -x /usr/bin/chromedriver ] || missing+=(chromium-driver)
    /usr/bin/python3 -c 'import selenium' >/dev/null 2>&1 || missing+=(python3-selenium)
    ;;
  wine)
    command -v wine >/dev/null 2>&1 || missing+=(wine)
    [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
    ;;
  *)
    echo "usage: $0 [brain|windows|wine|web|browser]" >&2
    exit 2
    ;;
esac
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
