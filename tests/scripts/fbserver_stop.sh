#!/usr/bin/env bash
# scripts/fbserver stop ends its own server, also one that does not go when asked, waits until it is
# gone, and leaves alone a process that only happens to have the old pid. Runs a second server of
# its own on another port and state folder: the shared one stays as it is.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
SLEEPER=""
cleanup() {
  [ -n "$SLEEPER" ] && kill "$SLEEPER" 2>/dev/null || true
  TMPDIR="$WORK" ZOVADE_TEST_SERVER_PORT="$PORT" "$ROOT/scripts/fbserver" stop >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
trap cleanup EXIT
# the stuck server is waited for one second, not ten, before it is killed
export TMPDIR="$WORK" ZOVADE_TEST_SERVER_PORT="$PORT" ZOVADE_FBSERVER_STOP_WAIT=10
STATE="$WORK/zovade-fbserver"
fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = /usr/sbin/firebird ]; }

for round in asked stuck; do
  eval "$("$ROOT/scripts/fbserver" start)"
  [ "$ZOVADE_TEST_SERVER" = "127.0.0.1/$PORT" ] || fail "server address $ZOVADE_TEST_SERVER"
  pid=$(cat "$STATE/pid")
  alive "$pid" || fail "$round: no server started"
  (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null || fail "$round: server not on port $PORT"
  # a stopped process does not act on the polite signal: stop must end it by force
  [ "$round" = stuck ] && kill -STOP "$pid"
  "$ROOT/scripts/fbserver" stop
  alive "$pid" && fail "$round: server $pid still running after stop"
  [ -e "$STATE/pid" ] && fail "$round: pid file left"
  echo "ok: $round"
done

# a pid file naming a process that is not our server: stop leaves the process running
sleep 60 &
SLEEPER=$!
echo "$SLEEPER" >"$STATE/pid"
"$ROOT/scripts/fbserver" stop
kill -0 "$SLEEPER" 2>/dev/null || fail "stop killed a process that was not its server"
echo "ok: foreign pid"
echo "3 passed, 0 failed"
