#!/usr/bin/env python3
"""Desktop host benchmark: start time and idle memory of the host against a bare
WebKitGTK window showing the same site, plus the size of the executables.

Both programs run with the host's page hooks, which report the paint timing of the
page on stdout. Start time is measured from process launch to the line reporting
the page's first contentful paint. Idle memory is the summed PSS (and RSS) of the
program and the web engine processes it started, taken after the page has idled.
The main process's peak RSS comes from /usr/bin/time -v.

Needs an X display (xvfb-run -a -s "-screen 0 1400x900x24" ...).
"""
import argparse
import json
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time


def children_map():
    kids = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        ppid = int(stat[stat.rfind(")") + 2:].split()[1])
        kids.setdefault(ppid, []).append(int(entry))
    return kids


def tree(pid):
    kids = children_map()
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(kids.get(p, []))
    return out


def memory_kib(pids):
    pss = rss = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
                    elif line.startswith("Rss:"):
                        rss += int(line.split()[1])
        except OSError:
            pass
    return pss, rss


def paint_time(line):
    """Returns True when the line reports the first contentful paint."""
    if not line.startswith("velmora-test: "):
        return False
    _, event, payload = line.rstrip("\n").split(" ", 2)
    data = json.loads(payload)
    if event == "page-raw":  # reference program: the raw page message
        data = json.loads(data) if isinstance(data, str) else data
        if data.get("event") != "paint":
            return False
        data = data.get("detail") or {}
    elif event != "page:paint":
        return False
    return data.get("name") == "first-contentful-paint"


def run_once(exe, args, idle_seconds):
    home = tempfile.mkdtemp(prefix="velmora-bench-")
    env = dict(os.environ, VELMORA_TEST_HOOKS="1", XDG_DATA_HOME=f"{home}/data",
               XDG_CACHE_HOME=f"{home}/cache", XDG_CONFIG_HOME=f"{home}/config")
    start = time.monotonic()
    proc = subprocess.Popen(["/usr/bin/time", "-v", exe, *args], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    painted = None
    pending = b""
    deadline = start + 60
    out = proc.stdout.fileno()
    while painted is None and time.monotonic() < deadline:
        ready, _, _ = select.select([out], [], [], 1)
        if not ready:
            continue
        chunk = os.read(out, 65536)
        if not chunk:
            break
        pending += chunk
        *lines, pending = pending.split(b"\n")
        if any(paint_time(line.decode()) for line in lines):
            painted = time.monotonic() - start
    if painted is None:
        for pid in reversed(tree(proc.pid)):
            os.kill(pid, 9)
        raise SystemExit(f"{exe}: no first paint reported within 60 s")
    time.sleep(idle_seconds)
    program = [p for p in children_map().get(proc.pid, [])]
    pids = tree(program[0]) if program else tree(proc.pid)[1:]
    pss, rss = memory_kib(pids)
    proc.stdin.write(b"close\n")
    proc.stdin.flush()
    _, err = proc.communicate(timeout=30)
    err = err.decode(errors="replace")
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", err)
    status = re.search(r"Exit status: (\d+)", err)
    return {
        "paint_s": painted,
        "pss_mib": pss / 1024,
        "rss_mib": rss / 1024,
        "processes": len(pids),
        "main_peak_rss_mib": int(peak.group(1)) / 1024 if peak else float("nan"),
        "exit": int(status.group(1)) if status else None,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True, help="host executable packed with --site")
    parser.add_argument("--reference", required=True, help="bare window program")
    parser.add_argument("--site", required=True, help="the same site as a folder, for the reference")
    parser.add_argument("--dashboard", help="velmora-dashboard, for its size")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=3.0)
    opts = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("no DISPLAY: run under xvfb-run")

    # The fixture page calls the API; port 9 (discard) keeps the run off any live service.
    programs = {"host": (opts.host, ["--api-url", "http://127.0.0.1:9/api"]),
                "bare": (opts.reference, [opts.site])}
    results = {name: [] for name in programs}
    for name, (exe, args) in programs.items():  # warm-up: disk cache, font cache
        run_once(exe, args, 0.5)
    for i in range(opts.runs):
        order = list(programs.items()) if i % 2 == 0 else list(reversed(programs.items()))
        for name, (exe, args) in order:
            results[name].append(run_once(exe, args, opts.idle_seconds))

    def median(name, key):
        return statistics.median(r[key] for r in results[name])

    print(f"Desktop host benchmark ({opts.runs} runs each, medians; site: {opts.site})")
    sizes = [("host under test", opts.host), ("bare window", opts.reference)]
    if opts.dashboard and os.path.realpath(opts.dashboard) != os.path.realpath(opts.host):
        sizes.insert(0, ("velmora-dashboard", opts.dashboard))
    for label, path in sizes:
        with tempfile.TemporaryDirectory() as scratch:
            stripped = os.path.join(scratch, "stripped")
            subprocess.run(["strip", "-o", stripped, path], check=True)
            print(f"  executable size  {label:<18} {os.path.getsize(path) / 1048576:8.2f} MiB as built, "
                  f"{os.path.getsize(stripped) / 1048576:6.2f} MiB stripped  ({os.path.basename(path)})")
    print(f"  {'':28} {'host':>10} {'bare':>10} {'ratio/delta':>12}")
    h, b = median("host", "paint_s"), median("bare", "paint_s")
    print(f"  {'launch -> first paint (s)':<28} {h:10.3f} {b:10.3f} {h / b:11.2f}x   goal <= 1.20x")
    for key, label in (("pss_mib", "idle memory PSS (MiB)"), ("rss_mib", "idle memory RSS (MiB)"),
                       ("main_peak_rss_mib", "main process peak RSS (MiB)")):
        h, b = median("host", key), median("bare", key)
        extra = "   goal <= +15 MB" if key == "pss_mib" else ""
        print(f"  {label:<28} {h:10.1f} {b:10.1f} {h - b:+11.1f}{extra}")
    print(f"  processes per program: host {results['host'][0]['processes']}, "
          f"bare {results['bare'][0]['processes']}")
    bad = [r for rs in results.values() for r in rs if r["exit"] != 0]
    if bad:
        print(f"  warning: {len(bad)} runs did not exit with status 0")


if __name__ == "__main__":
    sys.exit(main())
