# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by a test script that starts the real program under X: runs
# the script again inside a session bus of its own, as a desktop session has.
# Without one, the libraries the lesson loads start a bus themselves (D-Bus
# autolaunch) from a forked child; in the sanitized build that child can hang
# before it runs anything, holding the lesson's name and the test's output.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi
