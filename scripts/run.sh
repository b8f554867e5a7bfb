#!/bin/sh
# Installs what is missing, builds and starts VELMORA.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/bin/velmora
