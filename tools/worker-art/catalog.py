"""The clothing rows, read from the game's table, and the look of each piece:
its colours and pattern, chosen by the gender-free id (a pair of rows shares
one look unless its twins differ)."""
import json
import os

from common import stable_hash

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "data", "tables",
                     "clothing.json")

OPTION_BITS = {
    "OPTIONS_HIDE_SHIRTNECK": 1, "OPTIONS_HIDE_SHIRTBICEP": 2, "OPTIONS_HIDE_JACKETNECK": 4, "OPTIONS_HAS_BICEP": 8,
    "OPTIONS_HAS_FOREARM": 16, "OPTIONS_HAS_NECK": 32, "OPTIONS_HAS_FRONTBODY": 64, "OPTIONS_HAS_BACKBODY": 128,
    "OPTIONS_HAS_BACK_HAIR": 256, "OPTIONS_HAS_MOUTH_FACIALHAIR": 512, "OPTIONS_HAS_BASE_FACIALHAIR": 1024,
    "OPTIONS_TRACKEYES": 2048, "OPTIONS_ONLYONEARM": 4096, "OPTIONS_HIDE_SHIRTFOREARM": 8192,
    "OPTIONS_PREMADE": 16384, "OPTIONS_BEHINDCOLLAR": 32768, "OPTIONS_ACCSTAYSBACK": 65536,
    "OPTIONS_HAT_CAP": 131072, "OPTIONS_HAT_HELMET": 262144, "OPTIONS_HAT_SOMBRERO": 524288,
    "OPTIONS_HAT_HAIRCLIP": 1048576,
}
UNIONS = {
    "SHIRT_SHORT": ["OPTIONS_HAS_BICEP"], "SHIRT_LONG": ["OPTIONS_HAS_BICEP", "OPTIONS_HAS_FOREARM"],
    "SHIRT_SLEEVELESS": [], "SHIRT_SHORT_COLLAR": ["OPTIONS_HAS_BICEP", "OPTIONS_HAS_NECK"],
    "SHIRT_LONG_COLLAR": ["OPTIONS_HAS_BICEP", "OPTIONS_HAS_FOREARM", "OPTIONS_HAS_NECK"],
    "FACIALHAIR_FULL": ["OPTIONS_HAS_BASE_FACIALHAIR", "OPTIONS_HAS_MOUTH_FACIALHAIR"],
    "FACIALHAIR_JUSTMOUTH": ["OPTIONS_HAS_MOUTH_FACIALHAIR"], "FACIALHAIR_JUSTBASE": ["OPTIONS_HAS_BASE_FACIALHAIR"],
    "BODYACC_FULL": ["OPTIONS_HAS_BACKBODY", "OPTIONS_HAS_FRONTBODY"],
    "BODYACC_FULL_NECK": ["OPTIONS_HAS_BACKBODY", "OPTIONS_HAS_FRONTBODY", "OPTIONS_HAS_NECK"],
    "BODYACC_FRONT": ["OPTIONS_HAS_FRONTBODY"], "BODYACC_BACK": ["OPTIONS_HAS_BACKBODY"],
    "JACKET_COLLAR_COVERARMS": ["OPTIONS_HAS_NECK", "OPTIONS_HAS_BICEP", "OPTIONS_HAS_FOREARM",
                                "OPTIONS_HIDE_SHIRTBICEP", "OPTIONS_HIDE_SHIRTFOREARM"],
    "JACKET_COVERARMS": ["OPTIONS_HAS_BICEP", "OPTIONS_HAS_FOREARM", "OPTIONS_HIDE_SHIRTBICEP",
                         "OPTIONS_HIDE_SHIRTFOREARM"],
    "JACKET_COLLAR_SHORTSLEEVE": ["OPTIONS_HAS_NECK", "OPTIONS_HAS_BICEP", "OPTIONS_HIDE_SHIRTBICEP"],
    "JACKET_COLLAR_SLEEVELESS": ["OPTIONS_HAS_NECK"],
}


class Row:
    def __init__(self, d):
        self.tag = d["tag"]
        self.title = d["title"]
        self.type = d["type"]
        self.gender = d.get("gender", "all")
        self.bulky = d.get("hasBulkyVersion", False)
        self.options = set()
        for name in filter(None, d.get("options", "").split("|")):
            self.options.update(UNIONS.get(name, [name]))

    def has(self, *names):
        return all(("OPTIONS_" + n if not n.startswith("OPTIONS_") else n) in self.options for n in names)

    @property
    def base(self):
        t = self.tag
        for end in ("_male_bulky", "_male", "_female"):
            if t.endswith(end):
                return t[: -len(end)]
        return t

    @property
    def female(self):
        return self.gender == "female"


def rows():
    with open(TABLE) as f:
        return [Row(d) for d in json.load(f)]


# Team colours of the league.
TEAMS = {
    "batters": ("#3B4D8F", "#D93B4F"), "buffaloes": ("#7A4B2A", "#E89B3C"), "coconuts": ("#5E9E4A", "#7A4B2A"),
    "crushers": ("#6E4A9E", "#C9CED6"), "flapjacks": ("#E8B84A", "#8A5A2B"), "hardshells": ("#2F8F8A", "#A8E6CF"),
    "sizzlers": ("#D9542B", "#FFD36E"), "tomatoes": ("#D93B3B", "#5E9E4A"), "turkeys": ("#8A5A2B", "#D9542B"),
    "woollies": ("#F2EAD8", "#8C8C9A"), "gondoliers": ("#2F5FA8", "#F4F1EC"), "samurais": ("#2E3466", "#D93B4F"),
}

# Colour words in titles.
WORDS = {
    "blue": "#4F7FD0", "green": "#5EAE5A", "red": "#D94848", "black": "#3A3236", "white": "#F4F1EC",
    "pink": "#F28CB0", "purple": "#8A5AB8", "lavender": "#B9A3E0", "brown": "#8A5A3B", "gray": "#8C8C96",
    "gold": "#E8B84A", "orange": "#F08A3C", "teal": "#3FA6A0", "khaki": "#C8B27A", "denim": "#5173A8",
    "plaid": "#B8403F", "navy": "#2E3F73", "yellow": "#F2C94C",
}

PALETTE = ["#F7A1B5", "#A8E6CF", "#A7D8F0", "#C9B6E4", "#FFD36E", "#F08A3C", "#5EAE5A", "#4F7FD0", "#D94848",
           "#3FA6A0", "#8A5AB8", "#E0607A", "#6B8E23", "#C48A45", "#2E3F73", "#FFC8A2"]


def colors_for(row, fallback_index=0):
    """Main, second and accent colours of a piece."""
    base = row.base
    for team, (c1, c2) in TEAMS.items():
        if team in base:
            return c1, c2, "#FFFFFF"
    words = [w.strip("'.").lower() for w in row.title.split()]
    found = [WORDS[w] for w in words if w in WORDS]
    h = stable_hash(base)
    c1 = found[0] if found else PALETTE[(h + fallback_index) % len(PALETTE)]
    c2 = found[1] if len(found) > 1 else PALETTE[(h // 7 + 5) % len(PALETTE)]
    if c2 == c1:
        c2 = PALETTE[(h // 13 + 3) % len(PALETTE)]
    c3 = PALETTE[(h // 31 + 9) % len(PALETTE)]
    return c1, c2, c3
