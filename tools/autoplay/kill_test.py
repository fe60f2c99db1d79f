#!/ usr / bin / env python3
"""Kills the player robot with SIGKILL at random moments of its play and
checks, after each kill, that the save slot loads as it was at its last
completed save: never torn, never lost, never set aside as unreadable.

  tools/autoplay/kill_test.py [--kills 200] [--robot build/tools/autoplay] [--seed 1]
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def slot_files(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".json"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--robot", default="build/tools/autoplay")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-wait", type=float, default=6.0)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="slush-kill-")
    done_re = re.compile(r"^day (\d+) done ")
    loaded_re = re.compile(r"^loaded slot=1 day=(\d+)")
    kills = 0
    failures = []
    last_saved_day = None  # the day the slot is on after its last completed day
    try:
        for k in range(args.kills):
            skill = rng.choice(["perfect", "average", "sloppy"])
            proc = subprocess.Popen([args.robot, "--days", "1000", "--skill", skill, "--seed", str(rng.randrange(1 << 30)),
                                     "--slot", "1", "--dir", folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True)
            time.sleep(rng.uniform(0.05, args.max_wait))
            proc.send_signal(signal.SIGKILL)
            out, _ = proc.communicate()
            kills += 1
            started_on = None
            finished = []
            for line in out.splitlines():
                m = loaded_re.match(line)
                if m:
                    started_on = int(m.group(1))
                m = done_re.match(line)
                if m:
                    finished.append(int(m.group(1)))
            if last_saved_day is not None and started_on is not None and started_on < last_saved_day:
                failures.append(f"kill {k}: the slot loaded on day {started_on}, saved on day {last_saved_day}")
            if finished:
                last_saved_day = max(finished) + 1
            elif started_on is not None and last_saved_day is None:
                last_saved_day = started_on
#The slot as the next start sees it.
            check = subprocess.run([args.robot, "--days", "0", "--slot", "1", "--dir", folder, "--check"],
                                   capture_output=True, text=True)
            loaded = [int(m.group(1)) for m in map(loaded_re.match, check.stdout.splitlines()) if m]
            aside = [f for f in os.listdir(folder) if "unreadable" in f or re.search(r"\d{8}", f)]
            if check.returncode != 0 or not loaded:
                failures.append(f"kill {k}: the slot does not load: {check.stdout.strip()[-300:]}")
            elif last_saved_day is not None and not (last_saved_day <= loaded[0] <= last_saved_day + 1):
                failures.append(f"kill {k}: loaded day {loaded[0]}, last completed save day {last_saved_day}")
            if aside:
                failures.append(f"kill {k}: files set aside {aside}")
                break
            if loaded:
                last_saved_day = loaded[0]
            print(f"kill {k + 1}: {skill}, days finished {finished}, slot loads on day {loaded[0] if loaded else '?'}",
                  flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"kills={kills} failures={len(failures)}")
    for f in failures:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
