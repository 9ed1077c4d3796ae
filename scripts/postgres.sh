#!/usr/bin/env bash
# A throwaway PostgreSQL server for the journal tests: its own cluster in a temporary folder,
# reached only through a Unix socket there, owned by an unprivileged user (the server refuses root).
#   postgres.sh setup          installs PostgreSQL if missing, makes and starts a cluster with the
#                              journal's schema and the roles kiosk (insert only) and teacher (read
#                              only); prints the folder
#   postgres.sh stop FOLDER    stops the server;  postgres.sh start FOLDER  starts it again
#   postgres.sh teardown FOLDER  stops it and removes the folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

as_owner() {
    # From the root folder: the unprivileged owner may not enter the caller's.
    if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u nobody -- "$@"); else "$@"; fi
}

bin() {
    local dir
    dir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    echo "$dir/$1"
}

start() {
    local folder=$1
    as_owner "$(bin pg_ctl)" -D "$folder/data" -l "$folder/server.log" -w -s \
        -o "-k $folder -c listen_addresses= -p $(cat "$folder/port")" start >/dev/null
}

stop() {
    local folder=$1
    as_owner "$(bin pg_ctl)" -D "$folder/data" -m fast -w -s stop >/dev/null 2>&1 || true
}

setup() {
    source "$here/setup.sh"
    install_missing postgresql >&2
    local folder
    folder=$(mktemp -d /tmp/stupeni-pg.XXXXXX)
    chmod 755 "$folder"
    [ "$(id -u)" -ne 0 ] || chown nobody "$folder"
    # The socket's name carries the port; any free number does, nothing listens on the network.
    echo $((20000 + RANDOM % 20000)) >"$folder/port"
    as_owner "$(bin initdb)" -D "$folder/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
    start "$folder"
    local psql=("$(bin psql)" -h "$folder" -p "$(cat "$folder/port")" -U postgres -v ON_ERROR_STOP=1 -q)
    "${psql[@]}" -d postgres -c "CREATE DATABASE stupeni" >/dev/null
    "${psql[@]}" -d stupeni -f "$here/../docs/journal-server.sql" >/dev/null
    "${psql[@]}" -d stupeni -c "CREATE ROLE kiosk LOGIN IN ROLE stupeni_writer; CREATE ROLE teacher LOGIN IN ROLE stupeni_reader;" >/dev/null
    echo "$folder"
}

teardown() {
    stop "$1"
    rm -rf "$1"
}

"$@"
