from common import *

# Hair styles: (fill path, shade path or None, detail lines) in head coordinates
HAIR = {
 "short": ("M-55 -78 C-59 -106 -32 -127 2 -127 C38 -127 61 -104 59 -70 C59 -60 55 -52 50 -49 L46 -66 C44 -78 38 -86 30 -90 C12 -92 -8 -99 -22 -97 C-34 -95 -45 -89 -55 -78 Z",
           "M59 -70 C59 -60 55 -52 50 -49 L46 -66 C44 -78 38 -86 30 -90 C44 -92 54 -86 59 -70 Z",
           ["M-22 -97 Q-12 -108 4 -110", "M30 -90 Q40 -100 40 -112"]),
 "spiky": ("M-55 -80 L-52 -104 L-39 -99 L-36 -125 L-21 -112 L-11 -136 L3 -118 L18 -136 L26 -116 L43 -127 L45 -108 L60 -110 L57 -90 C59 -76 57 -62 50 -53 L46 -70 C42 -82 34 -88 24 -92 C4 -92 -20 -97 -55 -80 Z",
           None, ["M-21 -112 L-16 -100", "M18 -136 L14 -110"]),
 "bob": ("M-56 -76 C-62 -109 -30 -129 4 -129 C42 -129 65 -104 63 -66 C62 -40 59 -22 51 -13 Q41 -9 34 -17 L40 -60 C38 -80 30 -90 20 -94 C0 -97 -24 -99 -40 -91 C-47 -87 -51 -83 -56 -76 Z",
         "M63 -66 C62 -40 59 -22 51 -13 Q41 -9 34 -17 L40 -60 C44 -48 48 -30 52 -20 C56 -34 58 -50 63 -66 Z",
         ["M-40 -91 Q-30 -108 -6 -114", "M20 -94 Q44 -100 50 -70"]),
 "afro": ("M-58 -72 C-80 -80 -78 -118 -56 -128 C-52 -150 -20 -158 0 -148 C20 -160 56 -150 62 -128 C84 -116 82 -80 66 -66 C70 -50 62 -40 52 -40 L46 -64 C42 -80 32 -90 18 -94 C-4 -95 -32 -98 -58 -72 Z",
          "M62 -128 C84 -116 82 -80 66 -66 C70 -50 62 -40 52 -40 L46 -64 C58 -78 70 -98 62 -128 Z",
          ["M-40 -118 q4 -6 10 -4", "M-6 -134 q5 -5 11 -2", "M28 -128 q5 -4 10 0", "M46 -104 q5 -3 9 2"]),
 "balding": ("M18 -101 C40 -101 60 -88 60 -66 C60 -56 56 -48 50 -45 L46 -62 C42 -74 34 -82 24 -86 C20 -90 16 -96 18 -101 Z",
             None, ["M30 -92 Q40 -84 44 -70"]),
 "sidepart": ("M-55 -84 C-51 -113 -20 -129 10 -127 C43 -125 61 -102 59 -70 C59 -60 55 -52 50 -49 L46 -66 C44 -80 36 -90 24 -94 C10 -100 -10 -101 -30 -97 C-41 -95 -48 -90 -55 -84 Z",
              "M59 -70 C59 -60 55 -52 50 -49 L46 -66 C44 -80 36 -90 24 -94 C40 -96 54 -88 59 -70 Z",
              ["M-30 -97 C-10 -111 20 -117 40 -104", "M-14 -100 C4 -110 24 -112 36 -104"]),
 "quiff": ("M-55 -84 C-68 -104 -53 -136 -20 -140 C10 -144 51 -129 59 -96 C63 -80 59 -62 50 -52 L46 -68 C42 -82 32 -90 20 -92 C0 -94 -30 -97 -55 -84 Z",
           "M59 -96 C63 -80 59 -62 50 -52 L46 -68 C42 -82 32 -90 20 -92 C40 -96 54 -96 59 -96 Z",
           ["M-50 -104 C-36 -124 -4 -130 24 -122", "M-30 -96 C-20 -110 0 -116 20 -112"]),
 "bun": ("M-53 -84 C-53 -112 -26 -124 4 -124 C36 -124 58 -106 58 -74 L53 -56 L48 -70 C44 -84 34 -94 20 -98 C0 -102 -30 -100 -53 -84 Z M4 -118 C-2 -150 44 -156 46 -126 C47 -114 36 -108 26 -110 Z",
         None, ["M6 -121 Q24 -132 40 -122", "M8 -104 Q30 -112 46 -96"]),
 "mohawk": ("M-30 -112 L-37 -137 L-19 -129 L-13 -149 L3 -133 L12 -149 L22 -129 L37 -135 L35 -110 C18 -118 -12 -118 -30 -112 Z",
            None, ["M-13 -130 L-8 -118", "M12 -130 L8 -118"]),
 "buzz": ("M-51 -86 C-51 -110 -26 -122 4 -122 C37 -122 57 -104 57 -74 L53 -58 L48 -70 C44 -84 34 -94 20 -98 C0 -102 -30 -100 -51 -86 Z",
          None, []),
 "wavy": ("M-57 -74 C-63 -110 -30 -131 4 -131 C44 -131 67 -104 65 -62 C64 -36 62 -8 56 8 Q48 2 44 10 Q38 0 32 -6 L38 -58 C36 -80 28 -90 18 -94 C2 -97 -22 -97 -38 -89 C-44 -84 -50 -80 -57 -74 Z",
          "M65 -62 C64 -36 62 -8 56 8 Q48 2 44 10 Q38 0 32 -6 L38 -58 C46 -40 50 -20 52 -6 C58 -24 62 -44 65 -62 Z",
          ["M-38 -89 Q-28 -108 -4 -114", "M20 -94 C46 -96 52 -70 48 -40"]),
 "flattop": ("M-53 -84 L-53 -133 Q-53 -137 -49 -137 L51 -137 Q55 -137 55 -133 L57 -62 L51 -52 L46 -70 C42 -84 30 -92 16 -94 C-6 -96 -30 -94 -53 -84 Z",
             None, ["M-40 -137 L-40 -100", "M-10 -137 L-10 -98", "M20 -137 L20 -96"]),
 "slick": ("M-51 -90 C-45 -117 -16 -127 10 -125 C41 -123 61 -104 59 -72 C59 -60 55 -52 50 -50 L46 -66 C42 -82 32 -92 18 -96 C0 -100 -30 -100 -51 -90 Z",
           None, ["M-36 -100 C-10 -116 20 -118 44 -104", "M-20 -97 C0 -108 24 -108 46 -94"]),
 "fringe": ("M-57 -82 C-61 -113 -30 -131 4 -131 C41 -131 63 -109 61 -72 L59 -48 L46 -50 L46 -72 C42 -82 36 -84 30 -84 Z",
            "M61 -72 L59 -48 L46 -50 L46 -72 C52 -76 56 -86 61 -72 Z",
            ["M-40 -84 L-38 -100", "M-20 -84 L-19 -102", "M0 -84 L1 -102", "M18 -84 L19 -100"]),
 "pigtop": ("M-54 -80 C-56 -110 -28 -127 4 -127 C38 -127 60 -106 59 -72 L55 -56 L48 -68 C44 -82 34 -90 22 -92 C2 -94 -24 -96 -54 -80 Z",
            None, ["M4 -127 L2 -96"]),
 "ponytop": ("M-53 -84 C-53 -112 -26 -125 4 -125 C37 -125 58 -106 58 -74 L54 -56 L48 -70 C44 -84 34 -94 20 -98 C0 -102 -30 -100 -53 -84 Z",
             None, ["M-40 -94 Q-10 -116 40 -106", "M-20 -98 Q10 -112 48 -92"]),
 "longtop": ("M-56 -76 C-62 -110 -30 -130 4 -130 C42 -130 65 -104 63 -66 C63 -50 60 -34 56 -24 L42 -26 L40 -60 C38 -80 30 -90 20 -94 C0 -97 -24 -99 -40 -91 C-47 -87 -51 -83 -56 -76 Z",
             None, ["M-40 -91 Q-30 -108 -6 -114", "M20 -94 Q44 -100 50 -60"]),
}
CURLY = {  # hair made of round curls: circles whose outlines show each curl
 "curly": [(-46, -90, 12), (-30, -104, 14), (-10, -114, 15), (12, -116, 15), (32, -108, 15), (48, -92, 13), (54, -72, 11), (50, -56, 8)],
 "fluffy": [(-48, -88, 14), (-34, -108, 16), (-12, -120, 17), (12, -122, 17), (34, -114, 17), (52, -96, 15), (60, -74, 14), (58, -52, 11), (52, -36, 9)],
}

BACKHAIR = {
 "long": ("M-42 -100 C-62 -60 -60 -10 -52 34 Q0 46 62 34 C72 -10 70 -70 52 -104 Z", ["M0 -20 Q4 10 2 38", "M30 -40 Q36 0 34 38"]),
 "bob": ("M-46 -96 C-58 -70 -58 -40 -50 -16 Q0 -4 60 -16 C68 -50 66 -80 52 -100 Z", []),
 "ponytail": ("M40 -100 C72 -104 86 -70 78 -28 C74 -8 66 6 56 12 C62 -14 60 -40 48 -64 Z", ["M58 -84 Q72 -60 66 -10"]),
 "pigtails": ("M-46 -80 C-70 -78 -74 -44 -62 -18 C-58 -30 -54 -52 -40 -62 Z M52 -82 C80 -82 84 -46 72 -20 C68 -34 62 -54 48 -64 Z",
              ["M-58 -62 Q-64 -46 -62 -30", "M66 -64 Q74 -48 72 -32"]),
 "braid": ("M44 -80 C58 -70 62 -40 56 -10 C54 4 56 20 52 34 L42 34 C46 16 42 0 44 -14 C48 -40 44 -60 36 -74 Z", ["M44 -40 L56 -46", "M44 -20 L56 -26", "M44 0 L54 -4", "M44 20 L52 16"]),
}

def hat_items():
    H = {}
    H["cap"] = ([P("M-50 -90 C-50 -122 -22 -135 8 -135 C39 -135 60 -116 60 -88 Q6 -96 -50 -90 Z"),
                 P("M-50 -90 L-82 -86 Q-88 -82 -80 -79 L-46 -83 Z")],
                [outline(P("M-50 -90 C-50 -122 -22 -135 8 -135 C39 -135 60 -116 60 -88 Q6 -96 -50 -90 Z")),
                 outline(P("M-50 -90 L-82 -86 Q-88 -82 -80 -79 L-46 -83 Z")),
                 {"path": "M2 -134 Q-6 -112 -10 -93", "style": "detail"}, {"circle": [6, -136, 4], "fill": "white", "style": "outline", "width": 2},
                 {"path": "M-40 -112 Q-30 -124 -14 -128", "stroke": "white", "strokeAlpha": 0.6, "width": 4}])
    H["beanie"] = ([P("M-53 -86 C-57 -127 -20 -141 6 -141 C38 -141 63 -121 61 -86 Z"), R(-56, -98, 120, 16, 6), C(4, -144, 10)],
                   [outline(P("M-53 -86 C-57 -127 -20 -141 6 -141 C38 -141 63 -121 61 -86")), outline(R(-56, -98, 120, 16, 6)),
                    outline(C(4, -144, 10)), {"path": "M-30 -98 L-30 -82 M-12 -98 L-12 -82 M6 -98 L6 -82 M24 -98 L24 -82 M42 -98 L42 -82", "style": "detail"}])
    H["tophat"] = ([E(4, -110, 64, 11), R(-32, -182, 72, 72, 4)],
                   [outline(E(4, -110, 64, 11)), fill(R(-32, -128, 72, 14), "cherry"), outline(R(-32, -182, 72, 72, 4)),
                    {"line": [-24, -176, -24, -134], "stroke": "white", "strokeAlpha": 0.45, "width": 5}])
    H["leprechaun"] = ([E(4, -110, 62, 11), P("M-28 -116 L-24 -176 L36 -176 L38 -116 Z")],
                       [outline(E(4, -110, 62, 11)), fill(R(-28, -132, 66, 14), "ink", fillAlpha=0.85),
                        {"roundRect": [-2, -134, 16, 18], "radius": 2, "stroke": "gold", "width": 3.5},
                        outline(P("M-28 -116 L-24 -176 L36 -176 L38 -116 Z"))])
    H["cowboy"] = ([P("M-86 -100 Q-70 -96 -50 -104 Q4 -116 58 -104 Q78 -98 92 -104 Q86 -86 60 -88 Q4 -80 -54 -88 Q-80 -86 -86 -100 Z"),
                    P("M-40 -104 C-42 -146 -22 -152 -4 -140 Q6 -134 16 -140 C34 -152 52 -146 50 -104 Q4 -112 -40 -104 Z")],
                   [outline(P("M-86 -100 Q-70 -96 -50 -104 Q4 -116 58 -104 Q78 -98 92 -104 Q86 -86 60 -88 Q4 -80 -54 -88 Q-80 -86 -86 -100 Z")),
                    outline(P("M-40 -104 C-42 -146 -22 -152 -4 -140 Q6 -134 16 -140 C34 -152 52 -146 50 -104 Q4 -112 -40 -104 Z")),
                    {"path": "M-40 -112 Q4 -120 50 -112", "stroke": "fudge", "width": 5}, {"path": "M6 -136 Q5 -122 4 -114", "style": "detail"}])
    H["captain"] = ([P("M-52 -100 C-58 -126 -24 -138 8 -138 C42 -138 68 -124 60 -100 Z"), R(-50, -104, 110, 14, 5)],
                    [outline(P("M-52 -100 C-58 -126 -24 -138 8 -138 C42 -138 68 -124 60 -100")),
                     {"roundRect": [-50, -104, 110, 14], "radius": 5, "fill": "#3B3F63", "style": "outline"},
                     {"path": "M-48 -92 L-82 -88 Q-84 -82 -76 -82 L-40 -90 Z", "fill": "#2E3150", "style": "outline"},
                     {"path": "M-20 -93 Q10 -96 40 -92", "stroke": "gold", "width": 3},
                     {"circle": [-6, -112, 7], "fill": "gold", "style": "outline", "width": 2}, {"path": "M-9 -113 L-3 -113 M-6 -116 L-6 -108", "stroke": "caramel", "width": 2}])
    H["beret"] = ([P("M-56 -96 C-62 -122 -20 -136 18 -132 C56 -128 70 -112 60 -98 C30 -92 -20 -90 -56 -96 Z")],
                  [outline(P("M-56 -96 C-62 -122 -20 -136 18 -132 C56 -128 70 -112 60 -98 C30 -92 -20 -90 -56 -96 Z")),
                   {"path": "M8 -133 L12 -142", "style": "outline", "width": 4}, {"path": "M-50 -100 C-20 -96 30 -96 58 -102", "style": "detail"}])
    H["chef"] = ([R(-44, -124, 96, 26, 6), P("M-48 -122 C-66 -140 -52 -172 -28 -166 C-24 -188 10 -194 20 -172 C36 -188 70 -170 56 -140 C66 -134 62 -124 52 -122 Z")],
                 [outline(P("M-48 -122 C-66 -140 -52 -172 -28 -166 C-24 -188 10 -194 20 -172 C36 -188 70 -170 56 -140 C66 -134 62 -124 52 -122 Z")),
                  outline(R(-44, -124, 96, 26, 6)), {"path": "M-28 -166 Q-26 -146 -20 -126 M20 -172 Q16 -148 14 -126", "style": "detail"}])
    H["headband"] = ([P("M-53 -90 C-40 -104 30 -110 58 -92 L58 -80 C30 -96 -40 -92 -53 -78 Z")],
                     [outline(P("M-53 -90 C-40 -104 30 -110 58 -92 L58 -80 C30 -96 -40 -92 -53 -78 Z"))])
    H["bow"] = ([P("M30 -118 C20 -138 4 -132 8 -118 C4 -106 20 -100 30 -118 Z M34 -118 C44 -138 62 -132 58 -118 C62 -104 44 -100 34 -118 Z"), C(32, -118, 6)],
                [outline(P("M30 -118 C20 -138 4 -132 8 -118 C4 -106 20 -100 30 -118 Z M34 -118 C44 -138 62 -132 58 -118 C62 -104 44 -100 34 -118 Z")),
                 outline(C(32, -118, 6))])
    H["crown"] = ([P("M-36 -112 L-40 -150 L-20 -132 L4 -160 L26 -132 L48 -150 L44 -112 Z")],
                  [outline(P("M-36 -112 L-40 -150 L-20 -132 L4 -160 L26 -132 L48 -150 L44 -112 Z")),
                   fill(C(4, -126, 5), "cherry"), fill(C(-22, -122, 4), "blueberry"), fill(C(30, -122, 4), "leaf"),
                   {"path": "M-36 -118 L44 -118", "style": "detail"}])
    H["bowler"] = ([E(4, -106, 58, 9), P("M-40 -108 C-42 -150 50 -150 48 -108 Z")],
                   [outline(E(4, -106, 58, 9)), outline(P("M-40 -108 C-42 -150 50 -150 48 -108 Z")),
                    {"path": "M-40 -114 Q4 -122 48 -114", "stroke": "fudge", "width": 4}, {"path": "M-26 -128 Q-16 -142 0 -144", "stroke": "white", "strokeAlpha": 0.5, "width": 4}])
    H["military"] = ([P("M-50 -104 L-46 -136 Q4 -148 56 -134 L60 -104 Z")],
                     [outline(P("M-50 -104 L-46 -136 Q4 -148 56 -134 L60 -104 Z")),
                      {"path": "M-50 -100 L-84 -94 Q-86 -88 -78 -88 L-44 -96 Z", "fill": "#3E4A2E", "style": "outline"},
                      {"roundRect": [-50, -108, 110, 9], "radius": 3, "fill": "#3E4A2E", "style": "outline", "width": 2},
                      {"path": "M-14 -130 L-10 -120 L0 -120 L-8 -114 L-5 -104 L-14 -110 L-23 -104 L-20 -114 L-28 -120 L-18 -120 Z", "fill": "gold", "style": "outline", "width": 1.8}])
    H["visor"] = ([P("M-52 -96 C-30 -110 40 -112 60 -96 L60 -86 C30 -100 -30 -98 -52 -84 Z"), P("M-52 -92 L-90 -86 Q-94 -80 -86 -78 L-50 -84 Z")],
                  [outline(P("M-52 -96 C-30 -110 40 -112 60 -96 L60 -86 C30 -100 -30 -98 -52 -84 Z")),
                   outline(P("M-52 -92 L-90 -86 Q-94 -80 -86 -78 L-50 -84 Z"))])
    H["witch"] = ([E(4, -108, 70, 12), P("M-36 -112 C-20 -150 10 -190 54 -200 C40 -184 36 -150 46 -112 Z")],
                  [outline(E(4, -108, 70, 12)), outline(P("M-36 -112 C-20 -150 10 -190 54 -200 C40 -184 36 -150 46 -112 Z")),
                   {"path": "M-34 -122 Q6 -132 46 -122", "stroke": "gold", "width": 7}, {"roundRect": [-2, -132, 14, 16], "radius": 2, "stroke": "gold", "width": 3}])
    H["bunnyears"] = ([P("M-20 -112 C-38 -150 -30 -196 -12 -190 C2 -186 2 -150 -6 -114 Z M14 -116 C14 -156 34 -196 48 -186 C62 -176 44 -140 28 -112 Z"),
                       P("M-53 -92 C-40 -110 30 -116 58 -96 L58 -86 C30 -104 -40 -100 -53 -82 Z")],
                      [outline(P("M-20 -112 C-38 -150 -30 -196 -12 -190 C2 -186 2 -150 -6 -114 Z M14 -116 C14 -156 34 -196 48 -186 C62 -176 44 -140 28 -112 Z")),
                       fill(P("M-16 -124 C-26 -150 -22 -178 -14 -176 C-8 -172 -8 -146 -10 -124 Z M20 -124 C22 -152 34 -176 42 -172 C48 -166 36 -144 26 -124 Z"), "strawberry"),
                       outline(P("M-53 -92 C-40 -110 30 -116 58 -96 L58 -86 C30 -104 -40 -100 -53 -82 Z"))])
    H["pilgrim"] = ([E(4, -110, 64, 11), P("M-30 -114 L-22 -186 L34 -186 L40 -114 Z")],
                    [outline(E(4, -110, 64, 11)), fill(P("M-29 -120 L-28 -136 L39 -136 L39.5 -120 Z"), "ink", fillAlpha=0.85),
                     {"roundRect": [-4, -138, 18, 20], "radius": 2, "stroke": "gold", "width": 4}, outline(P("M-30 -114 L-22 -186 L34 -186 L40 -114 Z"))])
    H["helmet"] = ([P("M-54 -74 C-62 -120 -26 -140 6 -140 C42 -140 66 -116 62 -74 L52 -70 C50 -92 40 -104 20 -106 L-40 -104 C-48 -96 -50 -86 -48 -74 Z")],
                   [outline(P("M-54 -74 C-62 -120 -26 -140 6 -140 C42 -140 66 -116 62 -74 L52 -70 C50 -92 40 -104 20 -106 L-40 -104 C-48 -96 -50 -86 -48 -74 Z")),
                    {"roundRect": [-52, -120, 44, 18], "radius": 9, "fill": "#8FC7E8", "style": "outline"},
                    {"roundRect": [-6, -120, 40, 18], "radius": 9, "fill": "#8FC7E8", "style": "outline"},
                    {"line": [-44, -116, -34, -106], "stroke": "white", "width": 3}, {"line": [2, -116, 12, -106], "stroke": "white", "width": 3}])
    H["sombrero"] = ([P("M-100 -100 Q-60 -118 4 -114 Q68 -118 108 -100 Q60 -84 4 -88 Q-56 -84 -100 -100 Z"), P("M-32 -108 C-30 -150 -10 -160 6 -160 C22 -160 42 -150 42 -108 Z")],
                     [outline(P("M-100 -100 Q-60 -118 4 -114 Q68 -118 108 -100 Q60 -84 4 -88 Q-56 -84 -100 -100 Z")),
                      outline(P("M-32 -108 C-30 -150 -10 -160 6 -160 C22 -160 42 -150 42 -108 Z")),
                      {"path": "M-31 -118 Q6 -126 42 -118", "stroke": "cherry", "width": 6}, {"path": "M-80 -100 Q4 -112 88 -100", "stroke": "leaf", "width": 3}])
    H["pumpkin"] = ([P("M-50 -100 C-58 -140 -20 -150 6 -146 C34 -150 70 -140 62 -100 Q6 -90 -50 -100 Z")],
                    [outline(P("M-50 -100 C-58 -140 -20 -150 6 -146 C34 -150 70 -140 62 -100 Q6 -90 -50 -100 Z")),
                     {"path": "M-16 -100 Q-22 -124 -10 -146 M28 -100 Q34 -124 22 -146", "style": "detail"},
                     {"path": "M4 -146 Q2 -160 12 -164", "stroke": "leaf", "width": 5}, {"path": "M10 -154 Q24 -162 28 -150 Q18 -146 10 -154 Z", "fill": "leaf", "style": "outline", "width": 2}])
    H["devil"] = ([P("M-28 -112 C-40 -124 -44 -142 -36 -152 C-32 -138 -22 -128 -14 -120 Z M30 -118 C38 -130 52 -136 58 -152 C64 -136 54 -118 42 -110 Z")],
                  [outline(P("M-28 -112 C-40 -124 -44 -142 -36 -152 C-32 -138 -22 -128 -14 -120 Z M30 -118 C38 -130 52 -136 58 -152 C64 -136 54 -118 42 -110 Z"))])
    H["bandana"] = ([P("M-52 -86 C-56 -122 -20 -134 6 -134 C38 -134 60 -116 60 -84 C30 -96 -20 -98 -52 -86 Z"), P("M56 -96 L82 -90 L76 -74 L58 -84 Z")],
                    [outline(P("M-52 -86 C-56 -122 -20 -134 6 -134 C38 -134 60 -116 60 -84 C30 -96 -20 -98 -52 -86 Z")),
                     outline(P("M56 -96 L82 -90 L76 -74 L58 -84 Z")), fill(C(-20, -116, 3.5), "white"), fill(C(8, -122, 3.5), "white"), fill(C(34, -112, 3.5), "white")])
    H["mortarboard"] = ([P("M-60 -128 L4 -146 L70 -128 L4 -110 Z"), P("M-32 -122 L-30 -100 Q6 -92 42 -100 L40 -122 Z")],
                        [outline(P("M-32 -122 L-30 -100 Q6 -92 42 -100 L40 -122 Z")), outline(P("M-60 -128 L4 -146 L70 -128 L4 -110 Z")),
                         {"path": "M4 -128 L-40 -120 L-44 -96", "stroke": "gold", "width": 2.5}, {"circle": [-44, -94, 4], "fill": "gold", "style": "outline", "width": 1.8}])
    H["flower"] = ([C(36, -110, 5)],
                   [fill(C(36, -124, 7), "bubblegum"), fill(C(49, -114, 7), "bubblegum"), fill(C(45, -98, 7), "bubblegum"),
                    fill(C(28, -98, 7), "bubblegum"), fill(C(23, -114, 7), "bubblegum"),
                    {"path": "M36 -124 m-7 0 a7 7 0 1 0 14 0 a7 7 0 1 0 -14 0", "style": "outline", "width": 2},
                    {"circle": [36, -110, 6], "fill": "butter", "style": "outline", "width": 2}])
    H["catears"] = ([P("M-34 -110 L-40 -146 L-10 -122 Z M22 -122 L50 -146 L50 -110 Z")],
                    [outline(P("M-34 -110 L-40 -146 L-10 -122 Z M22 -122 L50 -146 L50 -110 Z")),
                     fill(P("M-32 -116 L-35 -136 L-18 -122 Z M28 -122 L44 -136 L44 -116 Z"), "strawberry")])
    H["tiara"] = ([P("M-30 -112 L-20 -128 L-8 -120 L4 -138 L16 -120 L28 -128 L38 -112 Q4 -118 -30 -112 Z")],
                  [outline(P("M-30 -112 L-20 -128 L-8 -120 L4 -138 L16 -120 L28 -128 L38 -112 Q4 -118 -30 -112 Z")), fill(C(4, -124, 3.5), "bubblegum")])
    H["hood"] = ([P("M-60 -70 C-70 -130 -30 -150 6 -150 C46 -150 74 -126 68 -60 C66 -30 56 -10 44 0 L40 -56 C38 -84 30 -96 16 -100 C-10 -104 -40 -100 -50 -60 Z")],
                 [outline(P("M-60 -70 C-70 -130 -30 -150 6 -150 C46 -150 74 -126 68 -60 C66 -30 56 -10 44 0 L40 -56 C38 -84 30 -96 16 -100 C-10 -104 -40 -100 -50 -60 Z"))])
    H["none"] = ([P("M0 0")], [])
    return H

GLASSES = {
 "round": [{"circle": [-34, -62, 11.5], "fill": "white", "fillAlpha": 0.25, "stroke": "ink", "width": 2.5},
           {"circle": [-6, -62, 12], "fill": "white", "fillAlpha": 0.25, "stroke": "ink", "width": 2.5},
           {"path": "M-22.5 -63 Q-20 -66 -18 -63", "stroke": "ink", "width": 2.5}, {"line": [6, -64, 28, -60], "stroke": "ink", "width": 2.5}],
 "square": [{"roundRect": [-46, -72, 23, 19], "radius": 4, "fill": "white", "fillAlpha": 0.25, "stroke": "ink", "width": 3},
            {"roundRect": [-18, -72, 25, 19], "radius": 4, "fill": "white", "fillAlpha": 0.25, "stroke": "ink", "width": 3},
            {"line": [-23, -66, -18, -66], "stroke": "ink", "width": 3}, {"line": [7, -68, 28, -62], "stroke": "ink", "width": 3}],
 "shades": [{"path": "M-48 -72 H-22 Q-22 -56 -35 -55 Q-48 -56 -48 -72 Z", "fill": "#2E2430", "stroke": "ink", "width": 2.5},
            {"path": "M-19 -72 H8 Q8 -55 -5 -54 Q-19 -55 -19 -72 Z", "fill": "#2E2430", "stroke": "ink", "width": 2.5},
            {"line": [-22, -70, -19, -70], "stroke": "ink", "width": 3}, {"line": [8, -70, 28, -62], "stroke": "ink", "width": 3},
            {"line": [-44, -68, -38, -62], "stroke": "white", "strokeAlpha": 0.6, "width": 2}, {"line": [-15, -68, -9, -62], "stroke": "white", "strokeAlpha": 0.6, "width": 2}],
 "monocle": [{"circle": [-6, -62, 12], "fill": "white", "fillAlpha": 0.25, "stroke": "gold", "width": 3},
             {"path": "M5 -56 Q16 -30 8 -4", "stroke": "gold", "width": 1.6}],
 "goggles": [{"roundRect": [-50, -76, 30, 26], "radius": 11, "fill": "#9AD3F0", "fillAlpha": 0.7, "stroke": "ink", "width": 3},
             {"roundRect": [-20, -76, 30, 26], "radius": 11, "fill": "#9AD3F0", "fillAlpha": 0.7, "stroke": "ink", "width": 3},
             {"path": "M10 -66 L50 -70", "stroke": "chocolate", "width": 6}],
 "cateye": [{"path": "M-48 -72 Q-36 -76 -22 -70 Q-24 -56 -35 -56 Q-46 -58 -48 -72 Z", "fill": "white", "fillAlpha": 0.25, "stroke": "berry", "width": 3},
            {"path": "M-19 -70 Q-4 -76 10 -72 Q8 -56 -4 -56 Q-16 -58 -19 -70 Z", "fill": "white", "fillAlpha": 0.25, "stroke": "berry", "width": 3},
            {"line": [-22, -68, -19, -68], "stroke": "berry", "width": 3}, {"line": [10, -70, 28, -62], "stroke": "berry", "width": 3}],
 "none": [{"path": "M0 0", "fill": "white"}],
}

BEARD = {
 "moustache": ("M-38 -33 C-36 -41 -26 -41 -20 -37 C-14 -41 -4 -41 -2 -33 C-8 -30 -14 -31 -20 -34 C-26 -31 -32 -30 -38 -33 Z", []),
 "handlebar": ("M-20 -36 C-28 -42 -40 -40 -44 -32 C-48 -26 -54 -30 -52 -36 C-50 -30 -44 -30 -42 -36 C-36 -30 -26 -32 -20 -36 Z M-20 -36 C-12 -42 0 -40 4 -32 C8 -26 14 -30 12 -36 C10 -30 4 -30 2 -36 C-4 -30 -14 -32 -20 -36 Z", []),
 "full": ("M-48 -50 C-42 -40 -38 -32 -34 -24 C-30 -16 -26 -12 -20 -12 C-12 -12 -7 -17 -4 -26 C0 -36 8 -48 16 -62 L25 -62 C30 -38 24 -10 -6 3 C-30 7 -50 -8 -53 -32 C-54 -42 -52 -48 -48 -50 Z M-38 -33 C-36 -41 -26 -41 -20 -37 C-14 -41 -4 -41 -2 -33 C-8 -30 -14 -31 -20 -34 C-26 -31 -32 -30 -38 -33 Z",
          ["M-24 -2 Q-20 -6 -16 -2", "M4 -12 Q8 -18 12 -14", "M-44 -24 Q-40 -30 -36 -26"]),
 "goatee": ("M-30 -14 Q-20 -10 -10 -14 Q-12 2 -20 6 Q-28 2 -30 -14 Z", []),
 "chinstrap": ("M-50 -60 C-54 -30 -36 4 -2 6 C32 4 50 -22 52 -56 L46 -58 C42 -30 26 -4 -2 -2 C-32 -2 -46 -28 -44 -60 Z", []),
 "none": ("M0 0", []),
}

def build():
    syms, fams = [], []
    # the tinted hair styles: one family, a fill and an outline per style
    rows = []
    for name, (path, shade, details) in HAIR.items():
        rows.append([name, path, shade or "M0 0", " ".join(details) or "M0 0"])
    fams.append({
        "name": "customer_kit_hair",
        "about": "Hair styles, drawn white for the customer's hair tint, with their outline and strands.",
        "params": {"style": None, "path": None, "shade": "M0 0", "strands": "M0 0"},
        "table": {"columns": ["style", "path", "shade", "strands"], "rows": rows},
        "symbols": [
            {"name": "customer_kit_hair_{style}", "kind": "shape", "draw": [{"path": "{path}", "fill": "white"}, {"path": "{shade}", "fill": "#D2D2D2"}]},
            {"name": "customer_kit_hair_{style}_line", "kind": "shape",
             "draw": [{"path": "{path}", "style": "outline"}, {"path": "{strands}", "style": "detail"}]},
        ]})
    for name, curls in CURLY.items():
        syms.append(shape(f"customer_kit_hair_{name}", [fill(C(x, y, r)) for x, y, r in curls]))
        syms.append(shape(f"customer_kit_hair_{name}_line", [{"circle": [x, y, r], "style": "outline", "width": 2.2} for x, y, r in curls]))
    syms.append(empty("customer_kit_hair_none"))
    syms.append(empty("customer_kit_hair_none_line"))
    rows = [[n, p, " ".join(d) or "M0 0"] for n, (p, d) in BACKHAIR.items()]
    fams.append({
        "name": "customer_kit_backhair",
        "about": "Hair that hangs behind the head and shoulders, for the hair tint.",
        "params": {"style": None, "path": None, "strands": "M0 0"},
        "table": {"columns": ["style", "path", "strands"], "rows": rows},
        "symbols": [
            {"name": "customer_kit_backhair_{style}", "kind": "shape", "draw": [{"path": "{path}", "fill": "#E6E6E6"}]},
            {"name": "customer_kit_backhair_{style}_line", "kind": "shape",
             "draw": [{"path": "{path}", "style": "outline"}, {"path": "{strands}", "style": "detail"}]},
        ]})
    syms.append(empty("customer_kit_backhair_none"))
    syms.append(empty("customer_kit_backhair_none_line"))
    for name, (fills, lines) in hat_items().items():
        syms.append(shape(f"customer_kit_hat_{name}", [fill(g) for g in fills]))
        syms.append(shape(f"customer_kit_hat_{name}_line", lines or [{"path": "M0 0", "fill": "white"}]))
    for name, d in GLASSES.items():
        syms.append(shape(f"customer_kit_glasses_{name}", d))
    for name, (path, details) in BEARD.items():
        syms.append(shape(f"customer_kit_beard_{name}", [fill(P(path))]))
        syms.append(shape(f"customer_kit_beard_{name}_line", [outline(P(path), width=2.2)] + [{"path": p, "style": "detail"} for p in details]
                          if name != "none" else [{"path": "M0 0", "fill": "white"}]))
    return syms, fams

if __name__ == "__main__":
    import sys
    syms, fams = build()
    write(out_path('customers/kit_hair.json'), """
Customer hair and headwear, shared by the roster: hair styles and back hair
(white, for the customer's hair tint), hats (white, for the hat tint, with
their fixed details in the outline piece), glasses and facial hair. All are
drawn in head coordinates: the chin at (0, 0), the face to the left.
""", {"about": "Customer hair kit: hair styles, back hair, hats, glasses and facial hair.", "symbols": syms, "families": fams})
