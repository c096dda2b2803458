#!/usr/bin/env python3
"""Deaths per level for the bot as a novice and at its best, each level started afresh.

Every run is a new home whose save stands at the start of one level with the first weapon, played by the driver
with one seed until the level is won or the lives run out. It prints a Markdown table, and with --raw each run
as a line of JSON. See docs/figures.md.

    tools/measure-deaths.py --driver build/release/bin/skyshove-driver --levels 1-20 --seeds 1-5
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

LIVES = 12  # A level that costs more counts as lost.
SECONDS_A_LIFE = 200
# The ways from a result, or an offer, to the next level without a video. "noad" is a chest.
WAYS_ON = ("NextTimeBtn", "noad", "give_up_btn", "GiveUpBtn", "NoTryBtn", "FortuneWheel/closeBtn", "FruitWindow/Btn")

# Progress keys of the save.
LEVEL, COINS, SKIN, WEAPON, GREEN_COINS = 1000, 1003, 1012, 1013, 1017


def write_save(home, level):
    values = {LEVEL: level, COINS: 0, SKIN: 1, WEAPON: 1, GREEN_COINS: 0}
    document = {"list": [
        {"key": "intData", "value": "".join(f"{key},{value}|" for key, value in sorted(values.items()))},
        {"key": "unlockWeapoin", "value": "1,1|"},
        {"key": "unlockSkin", "value": "1,1|"},
    ]}
    with open(os.path.join(home, "preferences.json"), "w") as file:
        json.dump({"999999_allcfg_raw": json.dumps(document)}, file)


class Game:
    def __init__(self, driver, home, seed):
        self.process = subprocess.Popen([driver, "--home", home, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def control(self, state, name):
        return next((control for control in state["controls"] if control["path"].endswith(name)), None)

    def tap_when_shown(self, name, seconds=10):
        for _ in range(int(seconds / 0.2)):
            state = self.send("wait 0.2")
            control = self.control(state, name)
            if control:
                return self.send(f"tap {control['x']} {control['y']}")
        raise RuntimeError(f"{name} never showed")

    def decline_offers(self):
        """Declines whatever is offered until the level can be started."""
        for attempt in range(80):
            state = self.send("wait 0.6")
            if self.control(state, "touchBeginLoader"):
                return
            ways = [control for control in state["controls"] if control["path"].endswith(WAYS_ON)]
            if ways:
                way = ways[attempt % len(ways)]
                self.send(f"tap {way['x']} {way['y']}")
        raise RuntimeError("the level never offered to start")


def measure(driver, level, seed, is_novice):
    with tempfile.TemporaryDirectory() as home:
        write_save(home, level)
        game = Game(driver, home, seed)
        try:
            game.send(f"novice {int(is_novice)}")
            game.decline_offers()
            deaths = 0
            fallen_in = []  # The sub-level of each death.
            seconds = 0.0
            is_won = False
            while deaths < LIVES:
                before = game.send("state")["seconds"]
                state = game.send(f"play {SECONDS_A_LIFE}")
                seconds += state["seconds"] - before
                if state["player"]["state"] == "invalid":
                    is_won = True
                    break
                if state["player"]["state"] != "dead":
                    break  # Stuck, which the table shows as a loss.
                deaths += 1
                fallen_in.append(state["subLevel"])
                if level % 5 == 0:
                    break  # A gold level, which is over at the first fall.
                game.tap_when_shown("ContinueBtn")
            return {"level": level, "seed": seed, "novice": is_novice, "deaths": deaths, "won": is_won,
                    "fallenIn": fallen_in, "seconds": round(seconds, 1)}
        finally:
            game.close()


def span(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", default="build/release/bin/skyshove-driver")
    parser.add_argument("--levels", type=span, default=span("1-20"))
    parser.add_argument("--seeds", type=span, default=span("1-5"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--raw", help="a file for each run as a line of JSON")
    arguments = parser.parse_args()

    runs = [(level, seed, is_novice) for level in arguments.levels for seed in arguments.seeds
            for is_novice in (True, False)]
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(lambda run: measure(arguments.driver, *run), runs))
    if arguments.raw:
        with open(arguments.raw, "w") as file:
            file.writelines(json.dumps(result) + "\n" for result in results)

    def deaths(result):
        return f"{result['deaths']}" if result["won"] else f"{result['deaths']}+"

    print("| Level | Novice's deaths, by seed | Median | Wins with none | Bot's deaths | Bot's seconds, median |")
    print("|---|---|---|---|---|---|")
    for level in arguments.levels:
        novice = [result for result in results if result["level"] == level and result["novice"]]
        best = [result for result in results if result["level"] == level and not result["novice"]]
        # A level that was not won counts as the most deaths there could be.
        median = statistics.median(result["deaths"] if result["won"] else LIVES for result in novice)
        clean = sum(result["won"] and result["deaths"] == 0 for result in novice)
        print(f"| {level} | {' '.join(map(deaths, novice))} | {median:g} | {clean} of {len(novice)} "
              f"| {' '.join(map(deaths, best))} | {statistics.median(result['seconds'] for result in best):.0f} |")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
