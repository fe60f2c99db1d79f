#!/usr/bin/env python3
"""The contact sheets kept in assets/sheets: how each is made and what art it
is drawn from.

    python3 tools/sheets/sheets.py make [--build build] [RECIPE...]   (what `make sheets` runs)
    python3 tools/sheets/sheets.py check                              (a test of `make test`)
    python3 tools/sheets/sheets.py list

`make` runs each recipe's commands (the sheet tools in build/tools, and the
scripted runs of build/tests/game_tests for the pictures of the game in play)
into a scratch folder, packs each picture (tools/sheet-pack: six bits a colour
channel, so the files stay small), moves them into assets/sheets and writes
assets/sheets/sheets.json: for every recipe a digest of its art inputs and
its commands, and every sheet's pixel size. `check` fails on a sheet whose art
changed since it was drawn, a sheet of another size than the one written, a
picture in assets/sheets that no recipe makes, and a missing one.
"""

import argparse
import glob
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHEETS = os.path.join(ROOT, "assets", "sheets")
MANIFEST = os.path.join(SHEETS, "sheets.json")
WRITTEN_BY = "make sheets (tools/sheets/sheets.py make); checked by tools/sheets/sheets.py check"
ONE_SHEET_BYTES = 1_100_000
PACK_BITS = 6  # bits a colour channel keeps in a committed sheet (tools/sheet-pack)
ALL_SHEETS_BYTES = 8_000_000

# The art a screen of the running game can show: every art file.
ALL_ART = ["assets/**/*.json", "assets/bitmaps/*.png", "game/data/tables/*.json"]
SHELL_ART = ["assets/*.json", "assets/bitmaps/*.png"]

# The scripted runs whose pictures go into the run_* sheets, with the names
# they give them (in $SLUSH_SHOTS_DIR).
SCRIPTED_RUNS = "TitleFlowTest.ANewCareer*:DayCycleRun.DayOne*:CardPictures.*:Screens/FloorRun.*:" \
                "Screens/OrdersRun.*/1280x960:Screens/ToppingRun.*/1280x960"


def asset_sheet(out, *items, width=1500, scale=None, title=None, with_=None):
    cmd = ["{tools}/asset-sheet", "-o", out, "--width", str(width)]
    if scale:
        cmd += ["--scale", str(scale)]
    if title:
        cmd += ["--title", title]
    if with_:
        cmd += ["--with", with_]
    return cmd + list(items)


def screens(out, title, pictures, columns=3, box="416x312"):
    return ["{tools}/contact-sheet", "-o", out, "--columns", str(columns), "--box", box, "--title", title] + \
        ["{shots}/" + p for p in pictures]


def recipe(name, inputs, commands, sheets):
    return {"name": name, "inputs": inputs, "commands": commands, "sheets": sheets}


RECIPES = [
    recipe("shell", SHELL_ART + ["assets/sheets/previews.json", "assets/sheets/title_previews.json"], [
        asset_sheet("{dir}/first_art.png", "splash", "saveBannerMC", "api_menu_top_panel", "api_menu_bottom_panel",
                    "startgame_bg", "api_*button_left@*", "api_*button_middle@*", "api_*button_right@*",
                    "api_*button_*_overlay", "api_button_flasher", "playArrow@*", "api_mute_btn@*",
                    "api_unmute_btn@*", "api_close_btn@*", "*_logo_*", "*_tag", "api_getthisgame*",
                    "api_promopanel*"),
        asset_sheet("{dir}/menu_screen.png", "preview_menu_screen", "preview_banner_screen", "preview_small_button",
                    "preview_red_button", "preview_large_button", "preview_large_button_disabled",
                    "preview_wide_screen", width=1400, with_="{root}/assets/sheets/previews.json"),
        asset_sheet("{dir}/title_screen.png", "preview_title", "preview_title_promos", "preview_title_wide",
                    "preview_title_settings", "preview_title_moregames", width=1400,
                    title="Title screen: 4:3, with promotion icons, the widest screen, settings, more games",
                    with_="{root}/assets/sheets/title_previews.json"),
    ], ["first_art.png", "menu_screen.png", "title_screen.png"]),

    recipe("customers", ["assets/customers/*.json", "assets/lobby/*.json", "assets/toppings/placeables.json"], [
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "customers", "{dir}/customers_portrait.png",
         "--scale", "0.3", "--width", "1600"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "customers", "{dir}/customers_outfits.png",
         "--scale", "0.55", "--width", "1400", "--outfit", "--only",
         "Rari,CaptainRiza,Ririz,Zuzeri,Zaduzire,Jettsyn,MayorPuddingham,SargeRally,Buck,Anjali,Katya,Calavero,Daisuke"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "portraits", "{dir}/customers_portrait_sheet.png",
         "--upscale", "1", "--gender", "female", "--width", "1400"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "furniture", "{dir}/furniture_by_theme_1.png",
         "--themes", "gFBHM", "--width", "1400", "--scale", "0.6"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "furniture", "{dir}/furniture_by_theme_2.png",
         "--themes", "WTPOL", "--width", "1400", "--scale", "0.6"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "furniture", "{dir}/furniture_by_theme_3.png",
         "--themes", "SNRA", "--width", "1400", "--scale", "0.6"],
        ["{tools}/figure-sheet", "--dir", "{root}/assets", "toppings", "{dir}/placeable_toppings.png",
         "--width", "1000"],
    ], ["customers_portrait.png", "customers_outfits.png", "customers_portrait_sheet.png",
        "furniture_by_theme_1.png", "furniture_by_theme_2.png", "furniture_by_theme_3.png",
        "placeable_toppings.png"]),

    recipe("rigs", ["assets/customers/*.json", "assets/kitchen/*.json", "assets/lobby/*.json",
                    "assets/sheets/rig_previews.json"], [
        ["{tools}/rig-sheet", "--dir", "{root}/assets", "sheets", "{dir}", "--scale", "0.24"],
    ], ["rigs_labels_regular.png", "rigs_labels_huge.png", "rigs_labels_outfit.png", "rigs_walk.png",
        "rigs_reaction.png", "rigs_parade_walk.png", "rigs_lobby.png", "rigs_handover.png"]),

    recipe("pours", ["assets/kitchen/*.json", "assets/toppings/*.json", "assets/toppingstation.json",
                     "game/data/tables/pourables.json"], [
        ["{tools}/pour-sheet", "--seed", "7", "--scale", "1.25", w, "{dir}/pour_%s.png" % w]
        for w in ("toppings", "sauces", "sundaes", "midair")
    ] + [
        asset_sheet("{dir}/pourable_pieces.png", *["topping_%s_chunk@*" % t for t in (
            "chips", "derps", "pomegranate", "nuts", "charms", "coconut", "sprinkles", "mints", "whippedcream",
            "chococream")], scale=4),
    ], ["pour_toppings.png", "pour_sauces.png", "pour_sundaes.png", "pour_midair.png", "pourable_pieces.png"]),

    recipe("daycycle", ["assets/daycycle/*.json", "assets/*.json"], [
        asset_sheet("{dir}/daycycle_ingredients.png", "ingredient_*", scale=1.5, width=1400),
        asset_sheet("{dir}/daycycle_screens.png", "startDayMC@50", "finishDayMC@60", "daycycle_servicepanel@14",
                    "daycycle_scoreclip@36", "startDayPanelMC@10", "payday_screen@60", "newtopping_screen@50",
                    width=1400),
    ], ["daycycle_ingredients.png", "daycycle_screens.png"]),

    recipe("orders", ["assets/orders/*.json", "assets/*.json"], [
        asset_sheet("{dir}/orders_icons.png", "order_icon_*", scale=1.5),
        asset_sheet("{dir}/orders_ticket.png", "ticketMC", "ticket_row@multi", "ticket_piece@*", scale=2),
        asset_sheet("{dir}/orders_counters.png", "counter_star@*", "counter_seal@*", "counter_award@20",
                    "counter_ribbon@30", "counter_fireworks@10", "takeorder_bubble@*", "giveorder_bubbles@100",
                    "giveorder_tips@*", "giveorder_jarcoins@*", "giveorder_starburst@20", "giveorder_ticketmeter",
                    "giveorder_meterball@24", "game_ticket_counter@6", "giveorder_perfect@16"),
    ], ["orders_icons.png", "orders_ticket.png", "orders_counters.png"]),

    recipe("worker", ["assets/worker/*.json", "game/data/tables/clothing.json", "tests/support/WorkerLooks.h"], [
        ["{tools}/worker-sheet", "premade", "{dir}/worker_premade.png", "--scale", "0.8"],
        ["{tools}/worker-sheet", "outfits", "{dir}/worker_outfits_1.png", "--page", "1", "--scale", "0.65"],
        ["{tools}/worker-sheet", "outfits", "{dir}/worker_outfits_2.png", "--page", "2", "--scale", "0.65"],
        ["{tools}/worker-sheet", "poses", "{dir}/worker_poses.png", "--scale", "0.8"],
        ["{tools}/worker-sheet", "thumbnails", "{dir}/clothing_thumbnails.png", "--scale", "0.75"],
    ], ["worker_premade.png", "worker_outfits_1.png", "worker_outfits_2.png", "worker_poses.png",
        "clothing_thumbnails.png"]),

    recipe("runs", ALL_ART, [
        screens("{dir}/run_slots.png", "The slot screen at 1024\u00D7768 (the title and empty slots: desktop_*.png)",
                ["slot_screen_character.png=choosing a worker", "slot_screen_saved.png=a saved career"], columns=2),
        screens("{dir}/run_daycycle.png", "The day's end and the next day's start at 1280\u00D7960",
                ["daycycle_1_start_of_day_one.png=the start of day one", "daycycle_2_closing.png=closing",
                 "daycycle_4_results_tips.png=the results: tips", "daycycle_6_between_days_panel.png=between days",
                 "daycycle_7_card_new_ingredient.png=a new ingredient", "daycycle_9_card_payday.png=payday",
                 "daycycle_10_card_new_customer.png=a new customer"]),
        screens("{dir}/run_floor.png", "The order station and the lobby",
                ["floor_order_station_bubble_1280x960.png=the first order's bubble, 1280\u00D7960",
                 "floor_hud_training_step4_1280x960.png=training, step 4",
                 "floor_lobby_furnished_1280x960.png=a furnished lobby, 1280\u00D7960",
                 "floor_order_station_bubble_2160x1080.png=the first order's bubble, 2160\u00D71080",
                 "floor_lobby_furnished_2160x1080.png=a furnished lobby, 2160\u00D71080"], box="448x252"),
        screens("{dir}/run_orders.png", "Day one's first order at 1280\u00D7960",
                ["orders_takeorder_writing_1280x960.png=writing the ticket",
                 "orders_ticket_onto_tray_1280x960.png=the ticket onto the tray",
                 "orders_handover_reaction_1280x960.png=the customer's reaction",
                 "orders_handover_tip_1280x960.png=the tip"], columns=2),
        screens("{dir}/run_topping.png", "Day one's topping station at 1280\u00D7960",
                ["topping_cup_arrived_1280x960.png=the cup arrives", "topping_cherry_in_hand_1280x960.png=a cherry "
                 "in hand", "topping_finished_1280x960.png=finished", "topping_handover_1280x960.png=off to the "
                 "hand-over"], columns=2),
    ], ["run_slots.png", "run_daycycle.png", "run_floor.png", "run_orders.png", "run_topping.png"]),

    recipe("desktop", ALL_ART, [
        ["{tools}/desktop-sheet", "{dir}"],
    ], ["desktop_title.png", "desktop_slots.png", "desktop_intro.png", "desktop_hud.png", "desktop_menu.png"]),
]


def input_files(patterns):
    files = set()
    for pattern in patterns:
        for path in glob.glob(os.path.join(ROOT, pattern), recursive=True):
            rel = os.path.relpath(path, ROOT)
            if os.path.isfile(path) and not (rel.startswith("assets/sheets/") and not rel.endswith("previews.json")):
                files.add(rel)
    return sorted(files)


def digest(r):
    """The recipe's commands and the bytes of every art file it reads."""
    h = hashlib.sha256()
    h.update(json.dumps([r["commands"], PACK_BITS]).encode())
    for rel in input_files(r["inputs"]):
        h.update(b"\0" + rel.encode() + b"\0")
        with open(os.path.join(ROOT, rel), "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG file" % path)
    return struct.unpack(">II", head[16:24])


def run_scripted(build, shots):
    tests = os.path.join(build, "tests", "game_tests")
    env = dict(os.environ, SLUSH_SHOTS_DIR=shots)
    print("sheets: the scripted runs (%s)" % SCRIPTED_RUNS, flush=True)
    run([tests, "--gtest_filter=" + SCRIPTED_RUNS, "--gtest_brief=1"], "the scripted runs", env=env)


def run(argv, what, **kwargs):
    """Runs one command; a failure stops `make` with the command and its output."""
    try:
        subprocess.run(argv, check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kwargs)
    except FileNotFoundError:
        sys.exit("sheets: %s: %s is not built (make sheets builds it)" % (what, argv[0]))
    except subprocess.CalledProcessError as e:
        sys.exit("sheets: %s failed (exit %d): %s\n%s" % (what, e.returncode, " ".join(argv), e.stdout[-4000:]))


def make(args):
    build = os.path.abspath(args.build)
    chosen = [r for r in RECIPES if not args.recipes or r["name"] in args.recipes]
    unknown = set(args.recipes) - {r["name"] for r in RECIPES}
    if unknown:
        sys.exit("sheets: no recipe called %s (see `sheets.py list`)" % ", ".join(sorted(unknown)))
    manifest = load_manifest() or {}
    recipes = manifest.get("recipes", {})
    with tempfile.TemporaryDirectory(prefix="slush-sheets-") as scratch:
        shots = os.path.join(scratch, "shots")
        if any("{shots}" in json.dumps(r["commands"]) for r in chosen):
            run_scripted(build, shots)
        for r in chosen:
            out = os.path.join(scratch, r["name"])
            os.makedirs(out)
            print("sheets: %s" % r["name"], flush=True)
            for cmd in r["commands"]:
                argv = [a.format(tools=os.path.join(build, "tools"), dir=out, shots=shots, root=ROOT) for a in cmd]
                run(argv, "the %s recipe" % r["name"], cwd=ROOT)
            entry = {"digest": digest(r), "sheets": {}}
            for name in r["sheets"]:
                made = os.path.join(out, name)
                if not os.path.exists(made):
                    sys.exit("sheets: the %s recipe did not make %s" % (r["name"], name))
                if PACK_BITS < 8:
                    run([os.path.join(build, "tools", "sheet-pack"), "--bits", str(PACK_BITS), made], "packing " + name)
                width, height = png_size(made)
                shutil.move(made, os.path.join(SHEETS, name))
                entry["sheets"][name] = {"width": width, "height": height}
            recipes[r["name"]] = entry
    for name in list(recipes):
        if name not in {r["name"] for r in RECIPES}:
            del recipes[name]
    with open(MANIFEST, "w") as f:
        # The line saying what writes the file comes first; the rest in name order.
        ordered = {name: {"digest": e["digest"], "sheets": dict(sorted(e["sheets"].items()))}
                   for name, e in sorted(recipes.items())}
        json.dump({"written_by": WRITTEN_BY, "recipes": ordered}, f, indent=1)
        f.write("\n")
    report_sizes()


def report_sizes():
    total = 0
    for path in sorted(glob.glob(os.path.join(SHEETS, "*.png"))):
        size = os.path.getsize(path)
        total += size
        if size > ONE_SHEET_BYTES:
            print("sheets: warning: %s is %d KB; draw it smaller" % (os.path.basename(path), size // 1000))
    print("sheets: %d KB in all" % (total // 1000))
    if total > ALL_SHEETS_BYTES:
        print("sheets: warning: the sheets take more than %d MB" % (ALL_SHEETS_BYTES // 1_000_000))


def load_manifest():
    if not os.path.exists(MANIFEST):
        return None
    with open(MANIFEST) as f:
        return json.load(f)


def check(_args):
    manifest = load_manifest()
    if manifest is None:
        print("assets/sheets/sheets.json is missing: run `make sheets`")
        return 1
    problems = []
    recorded = manifest.get("recipes", {})
    expected = {}
    for r in RECIPES:
        entry = recorded.get(r["name"])
        if entry is None:
            problems.append("the %s sheets were never made" % r["name"])
            continue
        if entry.get("digest") != digest(r):
            problems.append("the %s sheets (%s) are stale: their art (%s) or their commands changed since they were "
                            "drawn" % (r["name"], ", ".join(r["sheets"]), ", ".join(r["inputs"])))
        for name in r["sheets"]:
            expected[name] = entry.get("sheets", {}).get(name)
    on_disk = {os.path.basename(p) for p in glob.glob(os.path.join(SHEETS, "*.png"))}
    for name in sorted(on_disk - set(expected)):
        problems.append("assets/sheets/%s is made by no recipe in tools/sheets/sheets.py" % name)
    for name, size in sorted(expected.items()):
        if name not in on_disk:
            problems.append("assets/sheets/%s is missing" % name)
            continue
        width, height = png_size(os.path.join(SHEETS, name))
        if not size or (size["width"], size["height"]) != (width, height):
            problems.append("assets/sheets/%s is %dx%d, but make sheets drew it %s" % (
                name, width, height, "%dx%d" % (size["width"], size["height"]) if size else "never"))
    for p in problems:
        print(p)
    if problems:
        print("run `make sheets` to draw the sheets again")
        return 1
    print("sheets: %d sheets of %d recipes up to date" % (len(expected), len(RECIPES)))
    return 0


def list_recipes(_args):
    for r in RECIPES:
        print("%-10s %s" % (r["name"], " ".join(r["sheets"])))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    m = sub.add_parser("make", help="draw the sheets and write assets/sheets/sheets.json")
    m.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder (default build/)")
    m.add_argument("recipes", nargs="*", help="only these recipes")
    m.set_defaults(run=make)
    sub.add_parser("check", help="fail on a stale, missing or unknown sheet").set_defaults(run=check)
    sub.add_parser("list", help="the recipes and their sheets").set_defaults(run=list_recipes)
    args = parser.parse_args()
    sys.exit(args.run(args) or 0)


if __name__ == "__main__":
    main()
