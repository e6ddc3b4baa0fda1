#!/usr/bin/env bash
# Starts a private Firebird server on 127.0.0.1 (own root folder, security
# database, port and user), runs the given command with KALDE_TEST_SERVER set
# to "127.0.0.1/<port>" and the user's password in KALDE_DB_SENHA, and stops
# the server afterwards. No init system and no system-wide server involved.
# The command may stop and start the server itself: KALDE_TEST_SERVER_ROOT
# names the root folder, whose server.pid holds the running server's pid
# (its process group); KALDE_TEST_USUARIO_SEM_DIREITOS is a second user, with
# the same password, who may log in but was granted nothing.
set -euo pipefail

fb_lib=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird
if [ ! -x "$server" ] || [ ! -f /var/lib/firebird/3.0/system/security3.fdb ]; then
  echo "Firebird server (firebird3.0-server) not installed" >&2
  exit 1
fi

root=$(mktemp -d /tmp/kalde-fbserver.XXXXXX)
pid=""
# Waits, at most 5 s, until a process that is not this shell's child is gone
# (or left a zombie): a server still closing writes into the root folder.
wait_gone() {
  for _ in $(seq 1 100); do
    [ -e "/proc/$1" ] || return 0
    [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ] && return 0
    sleep 0.05
  done
}
cleanup() {
  # The command may have started another server: the pid file names it.
  if [ -s "$root/server.pid" ]; then
    running=$(cat "$root/server.pid")
    kill -- "-$running" 2>/dev/null || kill "$running" 2>/dev/null || true
    wait_gone "$running"
  fi
  if [ -n "$pid" ]; then
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap cleanup EXIT

cp -r "$fb_lib/UDF" "$fb_lib/intl" "$fb_lib/plugins" "$fb_lib/firebird.msg" "$root/"
for f in databases.conf fbintl.conf plugins.conf fbtrace.conf; do
  cp "/etc/firebird/3.0/$f" "$root/" 2>/dev/null || cp "$fb_lib/$f" "$root/" 2>/dev/null || true
done
cp /var/lib/firebird/3.0/system/security3.fdb "$root/"
mkdir -p "$root/lock"

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
cat > "$root/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
AuthServer = Srp, Legacy_Auth
AuthClient = Srp, Legacy_Auth
UserManager = Srp
CONF

password="t$(date +%s%N | sha256sum | cut -c1-12)"
user="${KALDE_DB_USER:-QTRVORN8}"
# The user is created while no server runs, through the embedded engine.
FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" isql-fb -q -user SYSDBA "$root/security3.fdb" <<SQL >/dev/null
create user $user password '$password' using plugin Srp;
create user KALDE_SEM_DIREITOS password '$password' using plugin Srp;
commit;
SQL

FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" setsid "$server" >"$root/server.log" 2>&1 &
pid=$!
echo "$pid" >"$root/server.pid"
for _ in $(seq 1 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

KALDE_TEST_SERVER="127.0.0.1/$port" KALDE_DB_SENHA="$password" KALDE_TEST_SERVER_ROOT="$root" \
  KALDE_TEST_USUARIO_SEM_DIREITOS=KALDE_SEM_DIREITOS "$@"
