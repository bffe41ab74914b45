#!/usr/bin/env bash
# Runs the cross-built platform tests (clock and random seams) under wine, in
# a prefix of their own that is removed afterwards.
set -euo pipefail
prefix=$(mktemp -d /tmp/morvel-wine-XXXXXX)
trap 'WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
WINEPREFIX="$prefix" WINEDEBUG=-all wine "$1"
