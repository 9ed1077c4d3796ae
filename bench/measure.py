"""Runs the benchmark programs of bench/run under the X server it is given and prints each figure
beside its target."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
program = os.path.join(build, "startup_benchmark")
player = os.path.join(build, "run_benchmark")
bare = os.path.join(build, "bare_window")
RUNS = 11


def lines(command, cwd=None):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=300)
    return [line.split() for line in result.stdout.splitlines() if line.strip()]


def first_paint(command):
    """Milliseconds from launching the process to its first window painted."""
    start = time.perf_counter()
    process = subprocess.Popen(command + ["paint"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for line in process.stdout:
        if line.startswith("painted"):
            elapsed = (time.perf_counter() - start) * 1000
            process.wait()
            return elapsed
    raise SystemExit(f"{command[0]} never painted")


def memory(command, mode):
    for fields in lines(command + [mode], cwd=tempfile.gettempdir()):
        if fields[0] == "memory":
            return int(fields[2]) / 1024, int(fields[3]) / 1024
    raise SystemExit(f"{command[0]} {mode} printed no memory")


def verdict(ok):
    return "met" if ok else "MISSED"


# Warm the disk cache and the font cache once, then alternate the two programs.
first_paint([bare])
first_paint([program])
bare_times, program_times = [], []
for _ in range(RUNS):
    bare_times.append(first_paint([bare]))
    program_times.append(first_paint([program]))
bare_median = statistics.median(bare_times)
program_median = statistics.median(program_times)
ratio = program_median / bare_median
print(f"first paint, {RUNS} runs each (median, min-max):")
print(f"  bare window   {bare_median:7.1f} ms  ({min(bare_times):.1f}-{max(bare_times):.1f})")
print(f"  Stupeni       {program_median:7.1f} ms  ({min(program_times):.1f}-{max(program_times):.1f})")
print(f"  ratio         {ratio:7.2f}     target at most 1.20: {verdict(ratio <= 1.2)}")

bare_rss, bare_pss = memory([bare], "start")
start_rss, start_pss = memory([program], "start")
run_output = lines([player, "run"])
run_rss = run_pss = None
cpu = None
frames = []
for fields in run_output:
    if fields[0] == "memory":
        run_rss, run_pss = int(fields[2]) / 1024, int(fields[3]) / 1024
    elif fields[0] == "cpu":
        cpu = float(fields[2])
    elif fields[0] == "frames":
        frames.append(fields[1:])
if run_rss is None or cpu is None:
    raise SystemExit("the scripted whole run did not reach the last pedestal:\n" + "\n".join(" ".join(f) for f in run_output))
print("memory (RSS / PSS):")
print(f"  bare window after start-up      {bare_rss:6.1f} / {bare_pss:6.1f} MB")
print(f"  Stupeni after start-up          {start_rss:6.1f} / {start_pss:6.1f} MB  (+{start_rss - bare_rss:.1f} / +{start_pss - bare_pss:.1f})")
print(f"  Stupeni on the last pedestal    {run_rss:6.1f} / {run_pss:6.1f} MB  (+{run_rss - bare_rss:.1f} / +{run_pss - bare_pss:.1f})"
      f"  target at most +25 MB: {verdict(max(run_rss - bare_rss, start_rss - bare_rss) <= 25)}")

bare_cpu = float([f for f in lines([bare, "idle"]) if f[0] == "cpu"][0][2])
bare_animating = float([f for f in lines([bare, "animate"]) if f[0] == "cpu"][0][2])
print("processor over 10 s, % of one core:")
print(f"  bare window                     {bare_cpu:6.2f} %")
print(f"  bare window, one picture of the cub's size changing every 100 ms  {bare_animating:6.2f} %  (Qt's own share)")
print(f"  Stupeni on the last pedestal    {cpu:6.2f} %  target under 0.5 %: {verdict(cpu < 0.5)}")

for fields in lines([player, "frames"]):
    if fields[0] == "frames":
        frames.append(fields[1:])
print("frame intervals against each frame's delay (frames, median and largest deviation):")
for name, count, median, largest in frames:
    ok = int(count) > 0 and abs(float(largest)) <= 10
    print(f"  {name:32} {int(count):4d}  {float(median):+7.2f} ms  {float(largest):+7.2f} ms  target within 10 ms: {verdict(ok)}")
