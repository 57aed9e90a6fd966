#!/usr/bin/env bash
# Configures and builds the program, the command-line tool and the tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where installed, lets the working copies beside this one share their compiled files.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$(cd .. && pwd)"
fi
cmake -S . -B build -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHONIKON_UI=ON -DPHONIKON_TESTS=ON >/dev/null
cmake --build build
