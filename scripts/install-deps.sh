#!/bin/sh
# Installs the Debian 12 packages VELMORA needs to build, run and test
# (clang and its runtime for the fuzz targets; Xvfb, xdotool, ImageMagick and
# Python for the end-to-end run on a real X server; the desktop-file and
# AppStream validators for the install test; the D-Bus daemon and its X11
# launcher for the notification tests, which start a session bus of their
# own; faketime and Python's D-Bus binding for the end-to-end run's notice
# and its stand-in notification service; Hamlib's rotator and radio daemons,
# whose dummy models the station tests drive), and any further packages named as arguments (scripts/package.sh adds
# its own).
# Run as root; packages already present are left alone.
set -eu

PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools \
libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev fonts-ipafont-gothic xdg-utils tzdata \
libcurl4-openssl-dev ca-certificates libssl-dev libhamlib-utils \
clang libclang-rt-14-dev xvfb x11-utils xdotool imagemagick python3 desktop-file-utils appstream dbus dbus-x11 \
faketime python3-dbus python3-gi $*"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
