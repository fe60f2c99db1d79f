# skin tones
S1, S2, S3, S4, S5, S6, S7, S8 = "#FFE3CC", "#F9D2B0", "#F1C08F", "#E0A878", "#C68A5B", "#A86F47", "#8A5636", "#6E4329"
# hair colours
BLACK, DKBROWN, BROWN, AUBURN, GINGER, BLOND, PLATINUM, GREY, WHITE = "#2A2226", "#4A2E22", "#7A4A2A", "#A4472A", "#E0763A", "#F2C94E", "#F4E6B0", "#B9B6C2", "#EDEAF0"
# the card colours, for clothes that match a customer's card
BLUEPURPLE, BROWNC, DEEPRED, DOVETACK, DUSTYBLUE, EMERALD, FIRE, FOREST, LIGHTRED = "#7B6FD6", "#8B5A3C", "#A4243B", "#3FA9D6", "#7F9DB9", "#2E9E6A", "#F0602A", "#3E7A3E", "#F07A7A"
LIME, MIDBLUE, MIDRED, PINK, PURPLE, SEAFOAM, SKYBLUE, YELLOW, YELLOWORANGE = "#9ACD32", "#4A7FD0", "#D0453E", "#F28BB8", "#9B59B6", "#6FD1B4", "#7EC8F0", "#F7D154", "#F5A623"
NAVY, DENIM, KHAKI, CHARCOAL, CREAM, WHITE_, TAN = "#2F3B5C", "#5672A8", "#C9B27A", "#4A4A55", "#FFF4E0", "#FFFFFF", "#D9B48A"

MEMBERS = [
 # 1 the food critic: green jacket and bow tie; in October a witch's hat and cape
 {"clip": "Rari", "skin": S2, "head": "long", "nose": "long", "hair": "sidepart", "hairColor": BLACK, "beard": "moustache", "eyes": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": EMERALD, "sleeve": "long", "sleeveColor": EMERALD,
  "neck": "bowtie", "neckColor": "#D93B4F", "bottomColor": CHARCOAL, "shoe": "dress", "shoeColor": "#3A2A22",
  "outfit": 1, "hat2": "witch", "hat2Color": "#4A3A6A", "extra2": "cape", "extra2Color": "#3A2E4A", "jacketColor2": "#5B4A86", "sleeveColor2": "#5B4A86", "neckColor2": "#F5A623"},
 # 2
 {"clip": "Rivudo", "build": "huge", "head": "chubby", "skin": S5, "nose": "round", "hair": "curly", "hairColor": "#3A2420", "beard": "full",
  "topColor": YELLOWORANGE, "detail": "stripes", "detailColor": "#FFE9B8", "sleeveColor": YELLOWORANGE, "bottomColor": "#6B3E2E",
  "shoe": "boot", "shoeColor": "#6B3E2E", "logo": "star", "logoX": 16, "logoY": 22},
 # 3 the sea captain; in September a pirate's bandana
 {"clip": "CaptainRiza", "skin": S3, "head": "heart", "hair": "ponytop", "backHair": "braid", "hairColor": AUBURN, "eyes": "lash", "hat": "captain",
  "topColor": NAVY, "detail": "uniform", "detailColor": "#F2C14E", "sleeve": "long", "sleeveColor": NAVY, "bottomColor": WHITE_, "shoe": "boot", "shoeColor": "#3A2A22",
  "outfit": 1, "hatOff2": 1, "hat2": "bandana", "hat2Color": "#D93B4F", "topColor2": WHITE_, "detailColor2": "#D93B4F", "sleeveColor2": WHITE_, "extra2": "stripes", "extra2Color": "#D93B4F"},
 # 4
 {"clip": "Divuvov", "skin": S4, "head": "long", "nose": "pointy", "hair": "mohawk", "hairColor": "#6DBE6A", "eyes": "dot", "brows": "thick",
  "topColor": YELLOWORANGE, "detail": "hoodie", "detailColor": YELLOWORANGE, "sleeve": "long", "sleeveColor": YELLOWORANGE, "bottomColor": CHARCOAL,
  "shoe": "sneaker", "shoeColor": "#6DBE6A"},
 # 5 in October a vampire cape and horns
 {"clip": "Ririz", "skin": S2, "head": "heart", "hair": "bob", "hairColor": "#8E5BC0", "eyes": "lash", "cheeks": 0.5,
  "top": "dress", "topColor": PURPLE, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeveColor": PURPLE, "shoe": "heel", "shoeColor": "#2F3B5C",
  "logo": "star", "logoX": 12, "logoY": 40,
  "outfit": 1, "hat2": "devil", "hat2Color": "#D93B4F", "extra2": "cape", "extra2Color": "#2A2226", "topColor2": "#3A2E4A", "sleeveColor2": "#3A2E4A"},
 # 6
 {"clip": "Vizev", "skin": S1, "head": "square", "nose": "hook", "hair": "slick", "hairColor": DKBROWN, "eyes": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "vest", "jacketColor": LIGHTRED, "sleeve": "long", "sleeveColor": WHITE_,
  "neck": "bowtie", "neckColor": "#2A2226", "bottomColor": "#4A2E22", "shoe": "dress", "shoeColor": "#2A2226"},
 # 7 in April bunny ears
 {"clip": "Zuzeri", "skin": S3, "head": "round", "nose": "snub", "hair": "pigtop", "backHair": "pigtails", "hairColor": "#FF7FA8", "eyes": "lash", "cheeks": 0.55,
  "topColor": PINK, "detail": "tee", "sleeveColor": PINK, "bottom": "skirt", "bottomColor": "#C9B6E4", "shoe": "sneaker", "shoeColor": "#A8E6CF", "logo": "heart",
  "outfit": 1, "hat2": "bunnyears", "hat2Color": WHITE_, "extra2": "bunny", "extra2Color": WHITE_, "topColor2": "#FFC9C9", "sleeveColor2": "#FFC9C9"},
 # 8
 {"clip": "Ravov", "skin": S2, "head": "egg", "hair": "bun", "hairColor": BROWN, "eyes": "lash",
  "topColor": PINK, "detail": "sweater", "detailColor": "#FFC9C9", "sleeve": "long", "sleeveColor": PINK, "bottom": "skirt", "bottomColor": "#8E3B5E",
  "shoe": "heel", "shoeColor": "#8E3B5E", "neck": "necklace", "neckColor": WHITE_},
 # 9
 {"clip": "Vasco", "bald": True, "skin": S6, "head": "round", "nose": "round", "hairColor": BLACK, "eyes": "dot", "brows": "thick",
  "topColor": DOVETACK, "detail": "tee", "sleeveColor": DOVETACK, "bottom": "shorts", "bottomColor": "#C5E29A",
  "shoe": "sandal", "shoeColor": "#E6B677", "logo": "fish", "logoX": 12, "logoY": 32},
 # 10
 {"clip": "Orrin", "skin": S2, "head": "square", "nose": "round", "hair": "balding", "hairColor": GREY, "beard": "full", "glasses": "round", "eyes": "tired",
  "topColor": "#FFE9B8", "detail": "collar", "detailColor": "#FFE9B8", "jacket": "vest", "jacketColor": DOVETACK, "sleeve": "long", "sleeveColor": "#FFE9B8",
  "bottomColor": "#6B3E2E", "shoe": "dress", "shoeColor": "#6B3E2E"},
 # 11
 {"clip": "Barnaby", "skin": S1, "head": "round", "nose": "button", "hair": "short", "hairColor": GINGER, "hat": "cap", "hatColor": "#5C73C8", "eyes": "dot", "cheeks": 0.5,
  "topColor": BROWNC, "detail": "sweater", "detailColor": "#C48A45", "sleeve": "long", "sleeveColor": BROWNC, "bottomColor": DENIM,
  "shoe": "sneaker", "shoeColor": "#5C73C8", "logo": "letterB", "logoX": 12, "logoY": 40},
 # 12 the worker's counterpart, as a man
 {"clip": "Roziz", "skin": S3, "head": "round", "hair": "spiky", "hairColor": DKBROWN, "eyes": "round",
  "topColor": DUSTYBLUE, "detail": "polo", "detailColor": DUSTYBLUE, "sleeveColor": DUSTYBLUE, "bottomColor": KHAKI, "shoe": "sneaker", "shoeColor": WHITE_},
 # 12 the worker's counterpart, as a woman
 {"clip": "Vazuzav", "skin": S3, "head": "heart", "hair": "ponytop", "backHair": "ponytail", "hairColor": BROWN, "eyes": "lash",
  "topColor": LIME, "detail": "polo", "detailColor": LIME, "sleeveColor": LIME, "bottom": "skirt", "bottomColor": DENIM, "shoe": "sneaker", "shoeColor": WHITE_, "hat": "bow", "hatColor": "#FF7FA8"},
 # 13
 {"clip": "Marisol", "skin": S4, "head": "heart", "hair": "wavy", "backHair": "long", "hairColor": "#3A2420", "eyes": "lash",
  "top": "dress", "topColor": LIME, "detail": "belt", "detailColor": "#FFD36E", "bottom": "none", "sleeveColor": LIME, "shoe": "heel", "shoeColor": "#E0607A",
  "neck": "necklace", "neckColor": WHITE_, "hat": "flower", "hatColor": WHITE_},
 # 14
 {"clip": "Odette", "skin": S1, "head": "long", "hair": "longtop", "backHair": "long", "hairColor": AUBURN, "eyes": "lash", "glasses": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": FOREST, "sleeve": "long", "sleeveColor": FOREST,
  "bottom": "skirt", "bottomColor": "#C9B27A", "shoe": "dress", "shoeColor": "#8E3B5E"},
 # 15
 {"clip": "Anselm", "skin": S2, "head": "square", "nose": "pointy", "hair": "quiff", "hairColor": BLACK, "eyes": "round", "brows": "thick",
  "topColor": WHITE_, "detail": "tee", "jacket": "jacket", "jacketColor": BLUEPURPLE, "sleeve": "long", "sleeveColor": BLUEPURPLE,
  "bottomColor": CHARCOAL, "shoe": "boot", "shoeColor": "#2A2226"},
 # 16
 {"clip": "Ridudivi", "skin": S5, "head": "round", "nose": "snub", "hair": "short", "hairColor": BLACK, "hat": "beanie", "hatColor": "#C9B6E4", "eyes": "dot",
  "topColor": BLUEPURPLE, "detail": "hoodie", "detailColor": BLUEPURPLE, "sleeve": "long", "sleeveColor": BLUEPURPLE, "bottomColor": DENIM,
  "shoe": "sneaker", "shoeColor": "#FF7FA8"},
 # 17
 {"clip": "Dizer", "skin": S2, "head": "round", "hair": "sidepart", "hairColor": BROWN, "eyes": "round", "hat": "cap", "hatColor": MIDRED,
  "topColor": MIDRED, "detail": "polo", "detailColor": WHITE_, "sleeveColor": MIDRED, "bottomColor": KHAKI, "shoe": "sneaker", "shoeColor": "#6B3E2E",
  "logo": "cone", "logoX": 13, "logoY": 32},
 # 18
 {"clip": "Minori", "skin": S2, "head": "round", "nose": "button", "hair": "fringe", "backHair": "bob", "hairColor": BLACK, "eyes": "lash", "cheeks": 0.55, "hat": "bow", "hatColor": "#FF7FA8",
  "top": "dress", "topColor": YELLOW, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeveColor": YELLOW, "shoe": "dress", "shoeColor": "#E0607A"},
 # 19
 {"clip": "Lorenzo", "skin": S3, "head": "egg", "nose": "long", "hair": "slick", "hairColor": DKBROWN, "beard": "handlebar", "eyes": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "apron", "jacketColor": YELLOWORANGE, "sleeve": "long", "sleeveColor": WHITE_,
  "bottomColor": "#2F3B5C", "shoe": "dress", "shoeColor": "#4F2C20", "neck": "scarf", "neckColor": "#D93B4F"},
 # 20
 {"clip": "Dwight", "skin": S1, "head": "long", "nose": "pointy", "hair": "sidepart", "hairColor": BLOND, "glasses": "square", "eyes": "round",
  "topColor": LIME, "detail": "collar", "detailColor": WHITE_, "sleeve": "short", "sleeveColor": LIME, "neck": "tie", "neckColor": "#5C73C8",
  "bottomColor": KHAKI, "shoe": "dress", "shoeColor": "#6B3E2E"},
 # 21
 {"clip": "Darid", "skin": S6, "head": "round", "nose": "button", "hair": "curly", "hairColor": BLACK, "eyes": "dot", "cheeks": 0.45,
  "topColor": SKYBLUE, "detail": "tee", "sleeveColor": SKYBLUE, "bottom": "shorts", "bottomColor": "#F5A623", "shoe": "sneaker", "shoeColor": "#D93B4F", "logo": "bolt"},
 # 22
 {"clip": "Diruzi", "skin": S4, "head": "heart", "hair": "fringe", "backHair": "long", "hairColor": DKBROWN, "eyes": "lash", "hat": "headband", "hatColor": "#F7A1B5",
  "topColor": BLUEPURPLE, "detail": "vneck", "detailColor": "#C9B6E4", "sleeve": "long", "sleeveColor": BLUEPURPLE, "bottomColor": CHARCOAL,
  "shoe": "heel", "shoeColor": "#2A2226"},
 # 23
 {"clip": "Zenkai", "skin": S3, "head": "square", "hair": "spiky", "hairColor": BLACK, "eyes": "dot", "brows": "bushy", "hat": "headband", "hatColor": "#D93B4F",
  "topColor": YELLOWORANGE, "detail": "vneck", "detailColor": S3, "sleeve": "short", "sleeveColor": YELLOWORANGE, "bottomColor": YELLOWORANGE,
  "shoe": "sandal", "shoeColor": "#6B3E2E", "neck": "none"},
 # 24
 {"clip": "Beaumont", "build": "huge", "head": "chubby", "skin": S1, "nose": "round", "bald": False, "hair": "balding", "hairColor": GREY, "beard": "handlebar",
  "hat": "bowler", "hatColor": "#4A4A55", "eyes": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": SKYBLUE, "sleeve": "long", "sleeveColor": SKYBLUE,
  "neck": "bowtie", "neckColor": "#D93B4F", "bottomColor": "#4A7FD0", "shoe": "dress", "shoeColor": "#2A2226"},
 # 25
 {"clip": "Ludo", "skin": S2, "head": "round", "hair": "short", "hairColor": BROWN, "glasses": "goggles", "eyes": "dot",
  "topColor": DUSTYBLUE, "detail": "hoodie", "detailColor": DUSTYBLUE, "sleeve": "long", "sleeveColor": DUSTYBLUE, "bottomColor": CHARCOAL,
  "shoe": "sneaker", "shoeColor": "#F2C14E", "logo": "bolt", "logoX": 13, "logoY": 36},
 # 26
 {"clip": "Quang", "skin": S3, "head": "square", "hair": "fringe", "hairColor": BLACK, "glasses": "square", "eyes": "round",
  "topColor": MIDBLUE, "detail": "sweater", "detailColor": "#A7D8F0", "sleeve": "long", "sleeveColor": MIDBLUE, "bottomColor": KHAKI,
  "shoe": "dress", "shoeColor": "#4F2C20", "neck": "tie", "neckColor": "#A8E6CF"},
 # 27
 {"clip": "Mildred", "skin": S1, "head": "egg", "hair": "fluffy", "hairColor": WHITE, "eyes": "tired", "glasses": "cateye",
  "top": "dress", "topColor": "#C9B6E4", "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeve": "long", "sleeveColor": FIRE,
  "jacket": "jacket", "jacketColor": FIRE, "shoe": "dress", "shoeColor": "#8E3B5E", "neck": "necklace", "neckColor": WHITE_},
 # 28
 {"clip": "Skipper", "skin": S2, "head": "square", "nose": "round", "hair": "short", "hairColor": GREY, "beard": "chinstrap", "hat": "captain", "hatColor": "#F4F1EA", "eyes": "tired",
  "topColor": WHITE_, "detail": "stripes", "detailColor": BLUEPURPLE, "sleeve": "long", "sleeveColor": WHITE_, "bottomColor": NAVY, "shoe": "boot", "shoeColor": "#2A2226",
  "logo": "anchor", "logoX": 14, "logoY": 22},
 # 29
 {"clip": "Dedire", "skin": S7, "head": "round", "hair": "afro", "hairColor": BLACK, "eyes": "lash", "hat": "headband", "hatColor": YELLOWORANGE,
  "top": "dress", "topColor": YELLOWORANGE, "detail": "belt", "detailColor": "#6B3E2E", "bottom": "none", "sleeve": "short", "sleeveColor": YELLOWORANGE,
  "shoe": "sandal", "shoeColor": "#FFD36E", "neck": "necklace", "neckColor": "#F7D154"},
 # 30 the golfer
 {"clip": "BuntFairway", "skin": S2, "head": "long", "nose": "pointy", "hair": "short", "hairColor": BLOND, "hat": "visor", "hatColor": WHITE_, "eyes": "round",
  "topColor": YELLOWORANGE, "detail": "polo", "detailColor": YELLOWORANGE, "sleeveColor": YELLOWORANGE, "bottom": "shorts", "bottomColor": "#A8E6CF",
  "shoe": "dress", "shoeColor": WHITE_, "gloves": 1, "gloveColor": WHITE_},
 # 31 in March a leprechaun's hat
 {"clip": "Zaduzire", "skin": S1, "head": "round", "nose": "button", "hair": "spiky", "hairColor": GINGER, "beard": "goatee", "eyes": "dot",
  "topColor": EMERALD, "detail": "tee", "sleeveColor": EMERALD, "bottomColor": KHAKI, "shoe": "boot", "shoeColor": "#6B3E2E",
  "outfit": 1, "hat2": "leprechaun", "hat2Color": "#3E7A3E", "extra2": "none", "detail2": None} ,
 # 32 the showman
 {"clip": "Fantasmo", "build": "huge", "head": "chubby", "skin": S2, "nose": "long", "hair": "slick", "hairColor": BLACK, "beard": "handlebar", "hat": "tophat", "hatColor": "#2A2226",
  "eyes": "round", "brows": "thick",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "longcoat", "jacketColor": PINK, "sleeve": "long", "sleeveColor": PINK,
  "neck": "bowtie", "neckColor": "#2A2226", "bottomColor": "#2A2226", "shoe": "dress", "shoeColor": "#2A2226", "gloves": 1, "gloveColor": WHITE_},
 # 33
 {"clip": "Vudir", "skin": S4, "head": "long", "hair": "wavy", "hairColor": PLATINUM, "eyes": "dot",
  "topColor": YELLOW, "detail": "collar", "detailColor": YELLOW, "sleeveColor": YELLOW, "bottom": "shorts", "bottomColor": "#5C73C8",
  "shoe": "sandal", "shoeColor": "#6B3E2E", "neck": "lei", "neckColor": "#FF7FA8", "logo": "flower", "logoX": 15, "logoY": 40},
 # 34
 {"clip": "Juniper", "skin": S2, "head": "heart", "nose": "snub", "hair": "pigtop", "backHair": "pigtails", "hairColor": AUBURN, "eyes": "lash", "cheeks": 0.5,
  "topColor": "#FFE9B8", "detail": "bib", "detailColor": YELLOWORANGE, "sleeveColor": "#FFE9B8", "bottomColor": YELLOWORANGE, "shoe": "boot", "shoeColor": "#C48A45"},
 # 35 the ready-made worker Zizu
 {"clip": "Zizu", "skin": S4, "head": "round", "hair": "bun", "hairColor": DKBROWN, "eyes": "lash",
  "topColor": LIME, "detail": "tee", "sleeveColor": LIME, "bottom": "skirt", "bottomColor": "#4A7FD0", "shoe": "sneaker", "shoeColor": WHITE_, "logo": "cone"},
 # 36 the farmer
 {"clip": "Garrett", "skin": S2, "head": "square", "nose": "round", "hair": "short", "hairColor": BROWN, "hat": "cowboy", "hatColor": "#E6B677", "eyes": "dot", "brows": "thick",
  "topColor": "#F07A7A", "detail": "bib", "detailColor": DENIM, "sleeve": "long", "sleeveColor": "#F07A7A", "bottomColor": DENIM,
  "shoe": "boot", "shoeColor": "#6B3E2E"},
 # 37
 {"clip": "Zuv", "skin": S1, "head": "long", "hair": "mohawk", "hairColor": "#D93B4F", "eyes": "dot", "brows": "thick",
  "topColor": "#2A2226", "detail": "tee", "jacket": "jacket", "jacketColor": LIGHTRED, "sleeve": "long", "sleeveColor": LIGHTRED,
  "bottomColor": "#2A2226", "shoe": "boot", "shoeColor": "#2A2226", "logo": "skull", "logoX": 0, "logoY": 34},
 # 38
 {"clip": "Brunhild", "build": "huge", "head": "chubby", "skin": S1, "hair": "pigtop", "backHair": "pigtails", "hairColor": BLOND, "eyes": "lash",
  "top": "dress", "topColor": PINK, "detail": "bib", "detailColor": WHITE_, "bottom": "none", "sleeveColor": WHITE_, "shoe": "boot", "shoeColor": "#8E3B5E",
  "hat": "flower", "hatColor": WHITE_},
 # 39
 {"clip": "Rosalind", "skin": S1, "head": "heart", "hair": "wavy", "backHair": "long", "hairColor": "#C0392B", "eyes": "lash",
  "top": "dress", "topColor": MIDRED, "detail": "vneck", "detailColor": S1, "bottom": "none", "sleeve": "none", "shoe": "heel", "shoeColor": "#8E3B5E",
  "neck": "necklace", "neckColor": WHITE_},
 # 40
 {"clip": "Dadero", "skin": S3, "head": "egg", "nose": "round", "hair": "balding", "hairColor": DKBROWN, "beard": "moustache", "glasses": "square", "eyes": "tired",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "vest", "jacketColor": MIDRED, "sleeve": "long", "sleeveColor": WHITE_,
  "bottomColor": "#6B3E2E", "shoe": "dress", "shoeColor": "#4F2C20", "neck": "tie", "neckColor": "#2F3B5C"},
 # 41
 {"clip": "Paco", "build": "huge", "head": "chubby", "skin": S5, "hair": "short", "hairColor": BLACK, "beard": "moustache", "hat": "cap", "hatColor": "#D93B4F", "eyes": "dot", "brows": "bushy",
  "topColor": YELLOWORANGE, "detail": "tee", "sleeveColor": YELLOWORANGE, "bottomColor": "#5C73C8", "shoe": "sneaker", "shoeColor": "#D93B4F",
  "logo": "number7", "logoX": 16, "logoY": 36},
 # 42
 {"clip": "Declan", "skin": S1, "head": "long", "hair": "sidepart", "hairColor": GINGER, "eyes": "round",
  "topColor": SKYBLUE, "detail": "collar", "detailColor": SKYBLUE, "sleeve": "long", "sleeveColor": SKYBLUE, "neck": "tie", "neckColor": "#2F3B5C",
  "bottomColor": "#4A4A55", "shoe": "dress", "shoeColor": "#2A2226"},
 # 43
 {"clip": "Zivar", "skin": S4, "head": "long", "nose": "pointy", "hair": "longtop", "backHair": "long", "hairColor": BLACK, "eyes": "lash",
  "topColor": "#FFF4E0", "detail": "vneck", "detailColor": S4, "jacket": "jacket", "jacketColor": MIDRED, "sleeve": "long", "sleeveColor": MIDRED,
  "bottomColor": CHARCOAL, "shoe": "heel", "shoeColor": "#2A2226", "neck": "scarf", "neckColor": "#F2C14E"},
 # 44
 {"clip": "Haruki", "skin": S2, "head": "round", "hair": "spiky", "hairColor": "#2A2A3A", "eyes": "dot",
  "topColor": LIME, "detail": "hoodie", "detailColor": LIME, "sleeve": "long", "sleeveColor": LIME, "bottomColor": NAVY, "shoe": "sneaker", "shoeColor": "#F2C14E"},
 # 45 the pilot; in October a skeleton suit
 {"clip": "Jettsyn", "skin": S3, "head": "square", "hair": "short", "hairColor": DKBROWN, "hat": "helmet", "hatColor": "#C48A45", "eyes": "round", "beard": "none",
  "topColor": "#FFF4E0", "detail": "tee", "jacket": "jacket", "jacketColor": DEEPRED, "sleeve": "long", "sleeveColor": DEEPRED,
  "bottomColor": KHAKI, "shoe": "boot", "shoeColor": "#4F2C20", "neck": "scarf", "neckColor": WHITE_,
  "outfit": 1, "topColor2": "#2A2226", "detailColor2": "#2A2226", "jacketColor2": "#2A2226", "sleeveColor2": "#2A2226", "neckColor2": "#F5A623",
  "hatOff2": 1, "hat2": "hood", "hat2Color": "#2A2226", "extra2": "bones", "extra2Color": "#FFFFFF"},
 # 46 the entertainer
 {"clip": "Bouncy", "skin": S1, "head": "round", "nose": "round", "hair": "afro", "hairColor": "#FF7FA8", "eyes": "round", "cheeks": 0.8,
  "topColor": LIME, "detail": "buttons", "sleeveColor": LIME, "bottomColor": "#FFD36E", "neck": "ruff", "neckColor": WHITE_,
  "shoe": "dress", "shoeColor": "#D93B4F", "gloves": 1, "gloveColor": WHITE_},
 # 47
 {"clip": "Posy", "skin": S2, "head": "heart", "hair": "bob", "hairColor": BLOND, "eyes": "lash", "hat": "flower", "hatColor": WHITE_, "cheeks": 0.55,
  "top": "dress", "topColor": PURPLE, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeveColor": "#C9B6E4",
  "shoe": "dress", "shoeColor": "#FF7FA8", "logo": "flower", "logoX": 12, "logoY": 40},
 # 48 the mayor; in October a pumpkin costume
 {"clip": "MayorPuddingham", "build": "huge", "head": "chubby", "skin": S1, "nose": "round", "hair": "balding", "hairColor": GREY, "beard": "handlebar", "glasses": "monocle",
  "hat": "tophat", "hatColor": "#2A2226", "eyes": "round",
  "topColor": WHITE_, "detail": "sash", "detailColor": "#D93B4F", "jacket": "jacket", "jacketColor": SEAFOAM, "sleeve": "long", "sleeveColor": SEAFOAM,
  "bottomColor": "#2F3B5C", "shoe": "dress", "shoeColor": "#2A2226", "neck": "bowtie", "neckColor": "#2A2226",
  "outfit": 1, "hatOff2": 1, "hat2": "pumpkin", "hat2Color": "#F5A623", "extra2": "pumpkin", "extra2Color": "#F5A623", "sleeveColor2": "#3E7A3E", "jacketColor2": "#3E7A3E"},
 # 49 the sergeant; in May a poncho and a sombrero
 {"clip": "SargeRally", "skin": S5, "head": "square", "hair": "buzz", "hairColor": BLACK, "hat": "military", "hatColor": PURPLE, "eyes": "dot", "brows": "bushy",
  "topColor": PURPLE, "detail": "uniform", "detailColor": "#F2C14E", "sleeve": "long", "sleeveColor": PURPLE, "bottomColor": "#4A3A6A",
  "shoe": "boot", "shoeColor": "#2A2226", "neck": "medal", "neckColor": "#D93B4F",
  "outfit": 1, "hatOff2": 1, "hat2": "sombrero", "hat2Color": "#F2C14E", "extra2": "poncho", "extra2Color": "#FFF4E0"},
 # 50 the professor
 {"clip": "ProfessorQuill", "skin": S2, "head": "egg", "nose": "long", "hair": "balding", "hairColor": WHITE, "beard": "full", "glasses": "round", "eyes": "tired", "hat": "mortarboard", "hatColor": "#2A2226",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": DEEPRED, "sleeve": "long", "sleeveColor": DEEPRED,
  "neck": "bowtie", "neckColor": "#F2C14E", "bottomColor": "#6B3E2E", "shoe": "dress", "shoeColor": "#4F2C20"},
 # 51 the hunter; in November a pilgrim's hat and collar
 {"clip": "Buck", "skin": S3, "head": "square", "nose": "round", "hair": "short", "hairColor": BROWN, "beard": "full", "hat": "cowboy", "hatColor": "#8B5A3C", "eyes": "dot", "brows": "thick",
  "topColor": "#FFE9B8", "detail": "collar", "detailColor": "#FFE9B8", "jacket": "vest", "jacketColor": YELLOWORANGE, "sleeve": "long", "sleeveColor": "#FFE9B8",
  "bottomColor": DENIM, "shoe": "boot", "shoeColor": "#6B3E2E",
  "outfit": 1, "hatOff2": 1, "hat2": "pilgrim", "hat2Color": "#3A3A44", "extra2": "pilgrim", "extra2Color": WHITE_, "topColor2": "#3A3A44", "jacketColor2": "#3A3A44", "sleeveColor2": "#3A3A44"},
 # 52
 {"clip": "Delphine", "build": "huge", "head": "chubby", "skin": S4, "hair": "bob", "hairColor": DKBROWN, "eyes": "lash", "cheeks": 0.5,
  "top": "dress", "topColor": SKYBLUE, "detail": "belt", "detailColor": "#5C73C8", "bottom": "none", "sleeveColor": SKYBLUE,
  "shoe": "heel", "shoeColor": "#5C73C8", "neck": "necklace", "neckColor": WHITE_},
 # 53 the cowgirl
 {"clip": "Dakota", "skin": S2, "head": "heart", "hair": "ponytop", "backHair": "braid", "hairColor": BLOND, "hat": "cowboy", "hatColor": "#C48A45", "eyes": "lash",
  "topColor": "#F07A7A", "detail": "collar", "detailColor": WHITE_, "jacket": "vest", "jacketColor": YELLOWORANGE, "sleeveColor": "#F07A7A",
  "bottomColor": DENIM, "shoe": "boot", "shoeColor": "#8B5A3C", "neck": "bandana", "neckColor": "#D93B4F"},
 # 54 the lumberjack
 {"clip": "Tobin", "skin": S2, "head": "square", "nose": "round", "hair": "short", "hairColor": AUBURN, "beard": "full", "hat": "beanie", "hatColor": "#F5A623", "eyes": "dot", "brows": "bushy",
  "topColor": FIRE, "detail": "stripes", "detailColor": "#6B1E1E", "sleeve": "long", "sleeveColor": FIRE, "bottomColor": DENIM, "shoe": "boot", "shoeColor": "#6B3E2E"},
 # 55
 {"clip": "Pippa", "skin": S1, "head": "round", "nose": "snub", "hair": "pigtop", "backHair": "pigtails", "hairColor": GINGER, "eyes": "lash", "cheeks": 0.6, "hat": "bow", "hatColor": "#6FD1B4",
  "top": "dress", "topColor": SEAFOAM, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeveColor": SEAFOAM, "shoe": "dress", "shoeColor": "#E0607A"},
 # 56 the head of the Ruduza family
 {"clip": "DaduRuduza", "build": "huge", "head": "chubby", "skin": S3, "nose": "hook", "hair": "balding", "hairColor": DKBROWN, "beard": "full", "eyes": "tired", "brows": "bushy",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "vest", "jacketColor": DEEPRED, "sleeve": "long", "sleeveColor": WHITE_,
  "bottomColor": "#2A2226", "shoe": "dress", "shoeColor": "#2A2226", "neck": "tie", "neckColor": DEEPRED},
 # 57
 {"clip": "Brielle", "skin": S6, "head": "heart", "hair": "bun", "hairColor": BLACK, "eyes": "lash",
  "topColor": YELLOWORANGE, "detail": "vneck", "detailColor": "#FFE9B8", "sleeveColor": YELLOWORANGE, "bottom": "skirt", "bottomColor": "#A8E6CF",
  "shoe": "heel", "shoeColor": "#F5A623", "neck": "necklace", "neckColor": "#F7D154"},
 # 58 the little astronaut
 {"clip": "Rocket", "skin": S2, "head": "round", "nose": "snub", "hair": "short", "hairColor": BLOND, "hat": "helmet", "hatColor": WHITE_, "eyes": "dot", "cheeks": 0.5,
  "topColor": LIGHTRED, "detail": "hoodie", "detailColor": LIGHTRED, "sleeve": "long", "sleeveColor": LIGHTRED, "bottomColor": "#A7D8F0",
  "shoe": "sneaker", "shoeColor": WHITE_, "logo": "star", "logoX": 13, "logoY": 36},
 # 59 in October a witch's hat
 {"clip": "Anjali", "skin": S5, "head": "heart", "hair": "longtop", "backHair": "braid", "hairColor": BLACK, "eyes": "lash",
  "topColor": YELLOWORANGE, "detail": "collar", "detailColor": "#FFD36E", "sleeve": "long", "sleeveColor": YELLOWORANGE, "bottom": "skirt", "bottomColor": "#D93B4F",
  "shoe": "sandal", "shoeColor": "#F2C14E", "neck": "necklace", "neckColor": "#F7D154",
  "outfit": 1, "hat2": "witch", "hat2Color": "#6B3E8E", "extra2": "cape", "extra2Color": "#6B3E8E", "topColor2": "#2A2226", "sleeveColor2": "#2A2226"},
 # 60
 {"clip": "Varid", "skin": S5, "head": "square", "hair": "flattop", "hairColor": BLACK, "eyes": "round", "brows": "thick",
  "topColor": WHITE_, "detail": "tee", "jacket": "jacket", "jacketColor": BLUEPURPLE, "sleeve": "long", "sleeveColor": BLUEPURPLE,
  "bottomColor": CHARCOAL, "shoe": "sneaker", "shoeColor": "#F2C14E", "glasses": "shades"},
 # 61
 {"clip": "Rizeze", "skin": S7, "head": "round", "hair": "bun", "hairColor": DKBROWN, "eyes": "lash", "glasses": "round",
  "topColor": SEAFOAM, "detail": "collar", "detailColor": WHITE_, "sleeveColor": SEAFOAM, "bottom": "skirt", "bottomColor": "#FFD36E",
  "shoe": "dress", "shoeColor": "#E0607A"},
 # 62
 {"clip": "Montana", "skin": S3, "head": "long", "hair": "longtop", "backHair": "long", "hairColor": "#8B5A3C", "hat": "cowboy", "hatColor": "#4F2C20", "eyes": "round",
  "topColor": YELLOWORANGE, "detail": "collar", "detailColor": YELLOWORANGE, "sleeve": "long", "sleeveColor": YELLOWORANGE, "bottomColor": DENIM,
  "shoe": "boot", "shoeColor": "#8B5A3C", "neck": "bandana", "neckColor": "#5C73C8"},
 # 63
 {"clip": "Wren", "skin": S2, "head": "round", "nose": "button", "hair": "bob", "hairColor": AUBURN, "eyes": "dot", "cheeks": 0.5,
  "topColor": YELLOW, "detail": "hoodie", "detailColor": YELLOW, "sleeve": "long", "sleeveColor": YELLOW, "bottom": "skirt", "bottomColor": "#5C73C8",
  "shoe": "boot", "shoeColor": "#F7D154"},
 # 64 the littlest Ruduza
 {"clip": "LittleVavided", "skin": S3, "head": "round", "nose": "snub", "hair": "short", "hairColor": DKBROWN, "hat": "cap", "hatColor": DEEPRED, "eyes": "dot", "cheeks": 0.6,
  "topColor": DEEPRED, "detail": "tee", "sleeveColor": DEEPRED, "bottom": "shorts", "bottomColor": KHAKI, "shoe": "sneaker", "shoeColor": WHITE_, "logo": "letterR"},
 # 65
 {"clip": "Rafe", "build": "huge", "head": "chubby", "skin": S2, "hair": "wavy", "hairColor": BLOND, "beard": "goatee", "eyes": "dot",
  "topColor": LIGHTRED, "detail": "tee", "sleeve": "short", "sleeveColor": LIGHTRED, "bottom": "shorts", "bottomColor": "#3FA9D6",
  "shoe": "sandal", "shoeColor": "#6B3E2E", "neck": "lei", "neckColor": "#F7D154", "logo": "fish", "logoX": 18, "logoY": 30},
 # 66 of the Ruduza family
 {"clip": "RururRuduza", "skin": S3, "head": "egg", "hair": "bun", "hairColor": GREY, "eyes": "tired", "glasses": "cateye",
  "top": "dress", "topColor": DEEPRED, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeve": "long", "sleeveColor": DEEPRED,
  "shoe": "dress", "shoeColor": "#2A2226", "neck": "necklace", "neckColor": WHITE_},
 # 67 in October cat ears and whiskers
 {"clip": "Katya", "skin": S1, "head": "heart", "hair": "bob", "hairColor": PLATINUM, "eyes": "lash",
  "topColor": YELLOWORANGE, "detail": "sweater", "detailColor": "#FFE9B8", "sleeve": "long", "sleeveColor": YELLOWORANGE, "bottom": "skirt", "bottomColor": "#4A4A55",
  "shoe": "boot", "shoeColor": "#4A4A55",
  "outfit": 1, "hat2": "catears", "hat2Color": "#2A2226", "face2": "whiskers", "topColor2": "#2A2226", "sleeveColor2": "#2A2226", "detailColor2": "#4A4A55"},
 # 68 the gardener
 {"clip": "Bramble", "skin": S4, "head": "round", "nose": "round", "hair": "curly", "hairColor": BROWN, "hat": "cowboy", "hatColor": "#F4E6B0", "eyes": "dot",
  "topColor": "#A8E6CF", "detail": "bib", "detailColor": SEAFOAM, "sleeveColor": "#A8E6CF", "bottomColor": SEAFOAM, "shoe": "boot", "shoeColor": "#4F7A3A",
  "gloves": 1, "gloveColor": "#F2C14E"},
 # 69
 {"clip": "Gertrude", "build": "huge", "head": "chubby", "skin": S1, "hair": "fluffy", "hairColor": GREY, "eyes": "tired", "glasses": "round",
  "top": "dress", "topColor": EMERALD, "detail": "collar", "detailColor": WHITE_, "bottom": "none", "sleeveColor": EMERALD,
  "shoe": "dress", "shoeColor": "#4F2C20", "neck": "necklace", "neckColor": WHITE_},
 # 70
 {"clip": "Elmer", "skin": S2, "head": "egg", "nose": "long", "hair": "balding", "hairColor": WHITE, "eyes": "tired", "glasses": "square",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": BROWNC, "sleeve": "long", "sleeveColor": BROWNC,
  "neck": "bowtie", "neckColor": "#3E7A3E", "bottomColor": KHAKI, "shoe": "dress", "shoeColor": "#4F2C20"},
 # 71
 {"clip": "Maeve", "skin": S1, "head": "heart", "hair": "wavy", "backHair": "long", "hairColor": GINGER, "eyes": "lash", "cheeks": 0.5,
  "topColor": SKYBLUE, "detail": "collar", "detailColor": WHITE_, "sleeveColor": SKYBLUE, "bottom": "skirt", "bottomColor": "#3E7A3E",
  "shoe": "dress", "shoeColor": "#2F3B5C"},
 # 72 in October sugar-skull paint and a sombrero
 {"clip": "Calavero", "build": "huge", "head": "chubby", "skin": S4, "nose": "round", "hair": "slick", "hairColor": BLACK, "beard": "handlebar", "hat": "bowler", "hatColor": "#2A2226",
  "eyes": "round", "brows": "bushy",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": PINK, "sleeve": "long", "sleeveColor": PINK,
  "neck": "bowtie", "neckColor": "#2A2226", "bottomColor": "#2A2226", "shoe": "boot", "shoeColor": "#2A2226",
  "outfit": 1, "hatOff2": 1, "hat2": "sombrero", "hat2Color": "#2A2226", "face2": "skull", "jacketColor2": "#2A2226", "sleeveColor2": "#2A2226"},
 # 73
 {"clip": "Ottilie", "skin": S2, "head": "egg", "hair": "bun", "hairColor": WHITE, "eyes": "tired", "glasses": "round", "cheeks": 0.5,
  "top": "dress", "topColor": "#FFC9C9", "detail": "collar", "detailColor": WHITE_, "bottom": "none", "jacket": "jacket", "jacketColor": MIDRED,
  "sleeve": "long", "sleeveColor": MIDRED, "shoe": "dress", "shoeColor": "#8E3B5E"},
 # 74
 {"clip": "Opal", "skin": S6, "head": "round", "hair": "curly", "hairColor": "#4A2E22", "eyes": "lash", "glasses": "cateye",
  "topColor": DUSTYBLUE, "detail": "collar", "detailColor": WHITE_, "sleeve": "long", "sleeveColor": DUSTYBLUE, "bottom": "skirt", "bottomColor": "#4A4A55",
  "shoe": "heel", "shoeColor": "#2F3B5C", "neck": "necklace", "neckColor": "#F7D154"},
 # 75 the pizza chef
 {"clip": "BigSal", "build": "huge", "head": "chubby", "skin": S3, "nose": "round", "hair": "short", "hairColor": BLACK, "beard": "moustache", "hat": "chef", "hatColor": WHITE_, "eyes": "dot", "brows": "bushy",
  "topColor": WHITE_, "detail": "buttons", "jacket": "apron", "jacketColor": LIGHTRED, "sleeve": "short", "sleeveColor": WHITE_, "bottomColor": "#4A4A55",
  "shoe": "boot", "shoeColor": "#2A2226", "neck": "scarf", "neckColor": "#D93B4F"},
 # 76 of the Ruduza family
 {"clip": "ZudirRuduza", "skin": S3, "head": "long", "nose": "hook", "hair": "quiff", "hairColor": DKBROWN, "eyes": "round",
  "topColor": DEEPRED, "detail": "collar", "detailColor": "#FFC9C9", "sleeve": "long", "sleeveColor": DEEPRED, "jacket": "vest", "jacketColor": "#2A2226",
  "bottomColor": "#2A2226", "shoe": "dress", "shoeColor": "#2A2226", "neck": "tie", "neckColor": "#F2C14E"},
 # 77 in October horns and a cape
 {"clip": "Daisuke", "skin": S2, "head": "square", "hair": "spiky", "hairColor": BLACK, "eyes": "dot", "brows": "thick",
  "topColor": WHITE_, "detail": "tee", "jacket": "jacket", "jacketColor": FIRE, "sleeve": "long", "sleeveColor": FIRE, "bottomColor": NAVY,
  "shoe": "sneaker", "shoeColor": "#D93B4F",
  "outfit": 1, "hat2": "devil", "hat2Color": "#D93B4F", "extra2": "cape", "extra2Color": "#A4243B", "jacketColor2": "#2A2226", "sleeveColor2": "#2A2226"},
 # 78
 {"clip": "Rowan", "skin": S4, "head": "round", "nose": "snub", "hair": "curly", "hairColor": AUBURN, "eyes": "dot", "cheeks": 0.55,
  "topColor": BLUEPURPLE, "detail": "hoodie", "detailColor": BLUEPURPLE, "sleeve": "long", "sleeveColor": BLUEPURPLE, "bottom": "shorts", "bottomColor": KHAKI,
  "shoe": "sneaker", "shoeColor": "#6DBE6A", "logo": "paw", "logoX": 12, "logoY": 34},
 # 79
 {"clip": "Agnes", "skin": S1, "head": "egg", "hair": "fluffy", "hairColor": "#D9D3E6", "eyes": "tired", "glasses": "cateye", "cheeks": 0.5,
  "top": "dress", "topColor": "#FFF4E0", "detail": "collar", "detailColor": WHITE_, "bottom": "none", "jacket": "jacket", "jacketColor": SEAFOAM,
  "sleeve": "long", "sleeveColor": SEAFOAM, "shoe": "dress", "shoeColor": "#6B3E2E", "neck": "necklace", "neckColor": WHITE_},
 # 80 the founder
 {"clip": "GaffoBrimley", "skin": S2, "head": "egg", "nose": "round", "hair": "sidepart", "hairColor": GREY, "beard": "moustache", "eyes": "round",
  "topColor": WHITE_, "detail": "collar", "detailColor": WHITE_, "jacket": "jacket", "jacketColor": MIDBLUE, "sleeve": "long", "sleeveColor": MIDBLUE,
  "neck": "tie", "neckColor": "#F2C14E", "bottomColor": "#2F3B5C", "shoe": "dress", "shoeColor": "#2A2226", "logo": "none"},
]
for m in MEMBERS:
    m.pop("detail2", None)
    if m.get("bald") is False: m.pop("bald")
