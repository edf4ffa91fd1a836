#!/bin/sh
# The Wine prefix and server that the Windows build's tests share: the prefix's folder made first, then a server
# that stays up until the last test stops it, then the prefix. A server that a client starts ends three seconds
# after its last client, and a client that connects as it ends is dropped ("wine client error: recvmsg:
# Connection reset by peer"); a persistent server needs the prefix's folder to exist when it starts.
# Usage: shared_wine_prefix.sh WINESERVER WINE   (the prefix is $WINEPREFIX, or Wine's default)
set -eu
wineserver=$1
wine=$2
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$prefix"
# A server left running by an earlier run, persistent or not, ends first.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
# Its output elsewhere: CTest waits for whatever holds a test's output to close it, and the server outlives this.
"$wineserver" -p </dev/null >/dev/null 2>&1 || { echo "no Wine server could be started for $prefix" >&2; exit 1; }
"$wine" wineboot --init </dev/null >/dev/null 2>&1
