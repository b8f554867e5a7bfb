#!/bin/sh
# Installs what is missing, builds and runs every check:
#   1. the normal build and every test (CTest);
#   2. the end-to-end run of the program on a real X server (Xvfb);
#   3. a second build with AddressSanitizer/UndefinedBehaviorSanitizer and
#      every test again (scripts/sanitize.sh);
#   4. every fuzz target for FUZZ_SECONDS each (default 20; scripts/fuzz.sh).
# Each step prints how long it took.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

# Nothing of the user's own remembered settings reaches a test: every check
# runs with an empty configuration folder of its own.
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME

step_start=0
step() { step_start=$(date +%s); echo "==== $1"; }
done_step() { echo "==== $1 took $(( $(date +%s) - step_start )) s"; }

step "build and tests"
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)
done_step "build and tests"

step "end-to-end run"
./tests/e2e/run-e2e.sh build
done_step "end-to-end run"

step "sanitizer build and tests"
./scripts/sanitize.sh
done_step "sanitizer build and tests"

step "fuzzing"
./scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
done_step "fuzzing"
