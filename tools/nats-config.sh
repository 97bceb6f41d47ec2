#!/usr/bin/env bash
# Writes the configuration of the online mode's nats-server from the local backend's keys:
# operator mode, the game's account preloaded in the memory resolver, JetStream on. The
# backend makes its keys in its data folder the first time (the same folder it serves from).
#
#   tools/nats-config.sh BACKEND_DATA_DIR OUT.conf [--port N] [--listen ADDRESS] [--store DIR]
#
# Defaults: port 4222, listening on 127.0.0.1, JetStream's store in /var/tmp/wg-nats.
# WORDGAME_BACKEND names the backend's binary (default: the release build's, else the debug one).
set -euo pipefail

usage() { echo "usage: $0 BACKEND_DATA_DIR OUT.conf [--port N] [--listen ADDRESS] [--store DIR]" >&2; exit 2; }
[ $# -ge 2 ] || usage
data_dir=$1 out=$2
shift 2
port=4222 listen=127.0.0.1 store=/var/tmp/wg-nats
while [ $# -gt 0 ]; do
  case $1 in
    --port) [ $# -ge 2 ] || usage; port=$2; shift 2 ;;
    --listen) [ $# -ge 2 ] || usage; listen=$2; shift 2 ;;
    --store) [ $# -ge 2 ] || usage; store=$2; shift 2 ;;
    *) usage ;;
  esac
done
case $port in ''|*[!0-9]*) echo "$0: --port takes a number" >&2; exit 2 ;; esac
case $listen$store in *[\"\\]*|*$'\n'*) echo "$0: no quotes, backslashes or line breaks in the address or the folder" >&2; exit 2 ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
backend=${WORDGAME_BACKEND:-}
if [ -z "$backend" ]; then
  for b in "$root/build/release/bin/wordgame-backend" "$root/build/debug/bin/wordgame-backend"; do
    if [ -x "$b" ]; then backend=$b; break; fi
  done
fi
[ -n "$backend" ] && [ -x "$backend" ] || { echo "$0: no wordgame-backend binary (build it, or set WORDGAME_BACKEND)" >&2; exit 1; }

auth=$("$backend" --data-dir "$data_dir" --nats-auth)
umask 077
{
  echo "# Written by tools/nats-config.sh from the keys in $data_dir: run it again after they change."
  echo "host: \"$listen\""
  echo "port: $port"
  echo "jetstream: { store_dir: \"$store\" }"
  echo "$auth"
} > "$out"
echo "wrote $out (nats-server -c $out)"
