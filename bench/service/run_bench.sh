#!/bin/bash
# Requests per second and p99 latency of the service against nginx serving a
# static file of the same size, side by side in one run, with wrk on loopback.
# usage: run_bench.sh SERVICE_BINARY [seconds] [connections]
set -euo pipefail
SERVICE=${1:?path to velmora-service}
SECONDS_PER_RUN=${2:-10}
CONNECTIONS=${3:-64}
THREADS=2
command -v wrk >/dev/null || { echo "wrk is not installed"; exit 1; }
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$NGINX" ] || { echo "nginx is not installed"; exit 1; }

WORK=$(mktemp -d)
SERVICE_PID=""
NGINX_PID_FILE="$WORK/nginx.pid"
cleanup() {
  [ -n "$SERVICE_PID" ] && kill "$SERVICE_PID" 2>/dev/null || true
  [ -f "$NGINX_PID_FILE" ] && kill "$(cat "$NGINX_PID_FILE")" 2>/dev/null || true
  sleep 0.2
  rm -rf "$WORK"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

PASSWORD=bench-pass-123
VELMORA_DEMO_PASSWORD=$PASSWORD "$SERVICE" --port 0 --data-dir "$WORK/data" --demo --quiet \
  --rate-limit 0 --threads 128 >"$WORK/service.out" 2>"$WORK/service.err" &
SERVICE_PID=$!
for _ in $(seq 100); do grep -q listening "$WORK/service.out" 2>/dev/null && break; sleep 0.1; done
PORT=$(grep -o 'listening on http://127.0.0.1:[0-9]*' "$WORK/service.out" | grep -o '[0-9]*$')
API="http://127.0.0.1:$PORT/api"

json_field() { python3 -c "import json,sys; print(json.load(sys.stdin)$1)"; }
TOKEN=$(curl -sf -H 'Content-Type: application/json' -d "{\"email\":\"owner@demo.velmora.local\",\"password\":\"$PASSWORD\"}" \
  "$API/auth/login" | json_field "['token']")
AUTH="Authorization: Bearer $TOKEN"
# A branch manager's requests go through the permission rule (the owner holds everything).
MANAGER_TOKEN=$(curl -sf -H 'Content-Type: application/json' -d "{\"email\":\"manager@demo.velmora.local\",\"password\":\"$PASSWORD\"}" \
  "$API/auth/login" | json_field "['token']")
MANAGER_AUTH="Authorization: Bearer $MANAGER_TOKEN"
# The demo shop has three branches; 47 more warehouses make the list 50 rows.
for i in $(seq 1 47); do
  curl -sf -o /dev/null -H "$AUTH" -H 'Content-Type: application/json' \
    -d "{\"name\":\"Bench warehouse $i\",\"kind\":\"warehouse\",\"address\":\"Store $i, Industrial Zone\"}" "$API/branches"
done
LIST="$API/branches?include_warehouses=true"
ROWS=$(curl -sf -H "$AUTH" "$LIST" | json_field ".__len__()")
ME_BYTES=$(curl -sf -H "$AUTH" "$API/auth/me" | wc -c)
LIST_BYTES=$(curl -sf -H "$AUTH" "$LIST" | wc -c)

mkdir -p "$WORK/www"
chmod 755 "$WORK" "$WORK/www"  # nginx workers run as an unprivileged user
head -c "$ME_BYTES" /dev/zero | tr '\0' 'x' >"$WORK/www/me.json"
head -c "$LIST_BYTES" /dev/zero | tr '\0' 'x' >"$WORK/www/list.json"
chmod 644 "$WORK/www/"*.json
NGINX_PORT=$(free_port)
cat >"$WORK/nginx.conf" <<CONF
worker_processes auto;
pid $NGINX_PID_FILE;
error_log $WORK/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  keepalive_requests 100000;
  default_type application/json;
  client_body_temp_path $WORK/tmp;
  server { listen 127.0.0.1:$NGINX_PORT; root $WORK/www; }
}
CONF
mkdir -p "$WORK/tmp"
"$NGINX" -c "$WORK/nginx.conf" -p "$WORK"
for _ in $(seq 50); do [ -f "$NGINX_PID_FILE" ] && break; sleep 0.1; done

# CPU time (user + system, in clock ticks) the given processes have used so far.
cpu_ticks() {
  local total=0 pid
  for pid in "$@"; do total=$((total + $(awk '{print $14 + $15}' "/proc/$pid/stat"))); done
  echo "$total"
}
TICKS_PER_SECOND=$(getconf CLK_TCK)
NGINX_WORKERS=""
for _ in $(seq 50); do
  NGINX_WORKERS=$(pgrep -P "$(cat "$NGINX_PID_FILE")" | tr '\n' ' ')
  [ -n "$NGINX_WORKERS" ] && break
  sleep 0.1
done

run() {  # name url pids [header]
  local out before after
  before=$(cpu_ticks $3)
  if [ -n "${4:-}" ]; then
    out=$(wrk -t$THREADS -c"$CONNECTIONS" -d"${SECONDS_PER_RUN}s" --latency -H "$4" "$2")
  else
    out=$(wrk -t$THREADS -c"$CONNECTIONS" -d"${SECONDS_PER_RUN}s" --latency "$2")
  fi
  after=$(cpu_ticks $3)
  local rps p99 errors requests cpu
  rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  p99=$(echo "$out" | awk '$1=="99%" {print $2}')
  errors=$(echo "$out" | awk '/Non-2xx/ {print $NF}')
  requests=$(echo "$out" | awk '/requests in/ {print $1}')
  # Server CPU per answer: unlike the rate, it hardly moves when other work shares the machine.
  cpu=$(python3 -c "print(f'{($after - $before) / $TICKS_PER_SECOND * 1e6 / max(1, $requests):.1f}')")
  printf '%-34s %12s %10s %8s %12s\n' "$1" "$rps" "$p99" "${errors:-0}" "$cpu"
  echo "$rps $cpu" >"$WORK/rps-$(echo "$1" | tr ' /' '__')"
}

echo "wrk: $THREADS threads, $CONNECTIONS connections, ${SECONDS_PER_RUN}s per run, loopback, $(nproc) cores"
echo "GET /auth/me answer $ME_BYTES bytes; GET /branches answer $ROWS rows, $LIST_BYTES bytes"
echo "load average before the runs: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine skews the rates, not the CPU per answer)"
printf '%-34s %12s %10s %8s %12s\n' "target" "requests/s" "p99" "non-2xx" "CPU us/req"
run "service GET /auth/me" "$API/auth/me" "$SERVICE_PID" "$AUTH"
run "nginx static, same size" "http://127.0.0.1:$NGINX_PORT/me.json" "$NGINX_WORKERS"
run "service GET /branches (50 rows)" "$LIST" "$SERVICE_PID" "$AUTH"
run "nginx static, same size (list)" "http://127.0.0.1:$NGINX_PORT/list.json" "$NGINX_WORKERS"
run "service GET /branches as a manager" "$API/branches" "$SERVICE_PID" "$MANAGER_AUTH"
python3 - "$WORK" <<'PY'
import sys, glob, os
w = sys.argv[1]
r = {os.path.basename(p)[4:]: [float(x) for x in open(p).read().split()] for p in glob.glob(w + "/rps-*")}
pairs = {"/auth/me": ("service_GET__auth_me", "nginx_static,_same_size"),
         "50-row list": ("service_GET__branches_(50_rows)", "nginx_static,_same_size_(list)"),
         "manager's list": ("service_GET__branches_as_a_manager", "nginx_static,_same_size")}
rate = ", ".join(f"{k} {r[s][0] / r[n][0]:.2f}" for k, (s, n) in pairs.items())
cpu = ", ".join(f"{k} {r[n][1] / r[s][1]:.2f}" for k, (s, n) in pairs.items())
print(f"service/nginx rate: {rate} (goal: at least 0.50; p99 under 20 ms)")
print(f"nginx/service CPU per answer: {cpu}")
PY
