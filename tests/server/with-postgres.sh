#!/usr/bin/env bash
# with-postgres.sh CMD...: starts a throwaway PostgreSQL cluster on a free loopback port with its own socket
# folder, creates a database, exports VORNIK_TEST_PG_URL, runs CMD, then stops and deletes the cluster.
# Returns CMD's status; fails loudly when PostgreSQL cannot be started.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 CMD [ARGS...]" >&2
  exit 2
fi

pgbin=${VORNIK_PG_BIN:-}
if [ -z "$pgbin" ]; then
  for d in /usr/lib/postgresql/*/bin; do [ -x "$d/initdb" ] && pgbin=$d; done
fi
fail() { echo "with-postgres.sh: ERROR: $*" >&2; echo "with-postgres.sh: PostgreSQL tests cannot run." >&2; exit 1; }
[ -n "$pgbin" ] && [ -x "$pgbin/initdb" ] || fail "no PostgreSQL server found (install the 'postgresql' package)"

# initdb refuses to run as root: the cluster then belongs to the postgres user.
if [ "$(id -u)" -eq 0 ]; then
  id postgres >/dev/null 2>&1 || fail "running as root but there is no 'postgres' user"
  as_pg() { runuser -u postgres -- "$@"; }
else
  as_pg() { "$@"; }
fi

tmp=$(mktemp -d /tmp/vornik-pg.XXXXXX)
chmod 755 "$tmp"
[ "$(id -u)" -eq 0 ] && chown postgres "$tmp"
started=0
cleanup() {
  if [ $started -eq 1 ]; then as_pg "$pgbin/pg_ctl" -D "$tmp/data" -m immediate -w stop >/dev/null 2>&1 || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

as_pg "$pgbin/initdb" -D "$tmp/data" -U postgres -A trust --no-sync -E UTF8 --locale=C >"$tmp/initdb.log" 2>&1 \
  || { cat "$tmp/initdb.log" >&2; fail "initdb failed"; }
as_pg mkdir -p "$tmp/socket"

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}
for attempt in 1 2 3 4 5; do
  port=$(free_port)
  if as_pg "$pgbin/pg_ctl" -D "$tmp/data" -l "$tmp/server.log" -w -t 30 \
       -o "-p $port -k $tmp/socket -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" \
       start >/dev/null 2>&1; then
    started=1
    break
  fi
done
[ $started -eq 1 ] || { cat "$tmp/server.log" >&2 || true; fail "the PostgreSQL server did not start"; }

"$pgbin/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 -qc "CREATE DATABASE vornik_test" \
  >/dev/null || fail "cannot create the test database"

export VORNIK_TEST_PG_URL="postgresql://postgres@127.0.0.1:$port/vornik_test"
echo "with-postgres.sh: PostgreSQL on 127.0.0.1:$port ($VORNIK_TEST_PG_URL)" >&2
set +e
"$@"
status=$?
set -e
exit $status
