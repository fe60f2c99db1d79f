from common import *
import math
from body import rot_about, SHOE_FRAMES, LEG
from face import EYE_FRAMES
from looks import MEMBERS

PARAMS = {
 "clip": None, "build": "reg", "skin": "#F6CFAE", "head": "round", "nose": "button", "cheeks": 0.35,
 "eyes": "round", "brows": "thin", "eyeScale": 1, "mouthScale": 1,
 "hairColor": "#6B3E2E", "hair": "none", "backHair": "none", "hat": "none", "hatColor": "#FFFFFF",
 "glasses": "none", "beard": "none",
 "top": "shirt", "topColor": "#A7D8F0", "detail": "none", "detailColor": "#FFFFFF", "jacket": "none", "jacketColor": "#FFFFFF",
 "neck": "none", "neckColor": "#FFFFFF", "bottom": "pants", "bottomColor": "#5C73C8", "sleeve": "short", "sleeveColor": "#A7D8F0",
 "gloves": 0, "gloveColor": "#FFFFFF", "handScale": 1, "armScale": 1, "shoe": "sneaker", "shoeColor": "#E0607A",
 "logo": "none", "logoX": 13, "logoY": 34,
 "outfit": 0, "topColor2": "#FFFFFF", "bottomColor2": "#FFFFFF", "jacketColor2": "#FFFFFF", "sleeveColor2": "#FFFFFF",
 "detailColor2": "#FFFFFF", "neckColor2": "#FFFFFF", "hairColor2": "#FFFFFF", "hatColor2": "#FFFFFF", "shoeColor2": "#FFFFFF",
 "hatOff2": 0, "hat2": "none", "hat2Color": "#FFFFFF", "extra2": "none", "extra2Color": "#FFFFFF", "face2": "none",
}

def tinted(symbol, color, span=None, extra=None):
    c = {"symbol": symbol, "tint": "{" + color + "}",
         "keys": [{"frame": 2, "tint": "{mix(" + color + ", " + color + "2, outfit)}"}]}
    if extra: c.update(extra)
    return c

def body_template(name, with_logo):
    children = [
        tinted("customer_kit_bottom_{bottom}_{build}", "bottomColor"),
        {"symbol": "customer_kit_bottom_{bottom}_{build}_line"},
        tinted("customer_kit_top_{top}_{build}", "topColor"),
        tinted("customer_kit_detail_{detail}", "detailColor"),
        {"symbol": "customer_kit_detail_{detail}_line"},
        {"symbol": "customer_kit_top_{top}_{build}_line"},
        tinted("customer_kit_jacket_{jacket}_{build}", "jacketColor"),
        {"symbol": "customer_kit_jacket_{jacket}_{build}_line"},
        tinted("customer_kit_neckwear_{neck}", "neckColor"),
        {"symbol": "customer_kit_neckwear_{neck}_line"},
        {"symbol": "customer_kit_extra_{extra2}_{build}", "span": 2, "tint": "{extra2Color}"},
        {"symbol": "customer_kit_extra_{extra2}_{build}_line", "span": 2},
    ]
    if with_logo:
        children.append({"name": "logo", "symbol": "customer_kit_logo_{logo}", "x": "{logoX}", "y": "{logoY}"})
    return {"name": name, "frames": 2, "actions": {"1": ["stop"]}, "children": children}

def templates():
    T = []
    T.append(body_template("customer_{clip}_body", False))
    T.append(body_template("customer_{clip}_{'body'}", True))
    T.append({"name": "customer_{clip}_head", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        {"symbol": "customer_kit_head_{head}", "tint": "{skin}"},
        {"symbol": "customer_kit_head_{head}_line"},
        {"symbol": "customer_kit_cheeks", "alpha": "{cheeks}"},
        {"symbol": "customer_kit_nose_{nose}", "tint": "{skin}"},
        {"symbol": "customer_kit_nose_{nose}_line"},
        {"symbol": "customer_kit_face_{face2}", "span": 2}]})
    eyes = []
    for f, (pose, brow) in enumerate(EYE_FRAMES, 1):
        eyes.append({"symbol": "customer_kit_eyes_{eyes}_" + pose, "span": f, "scale": "{eyeScale}"})
        eyes.append({"symbol": "customer_kit_brows_{brows}_" + brow, "span": f, "tint": "{hairColor}"})
    T.append({"name": "customer_{clip}_eyes", "frames": 10, "actions": {"1": ["stop"]}, "children": eyes})
    T.append({"name": "customer_{clip}_mouth", "frames": 22, "actions": {"1": ["stop"]},
              "children": [{"symbol": f"customer_kit_mouth_{n}", "span": n, "scale": "{mouthScale}"} for n in range(1, 23)]})
    T.append({"name": "customer_{clip}_neck", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        {"symbol": "customer_kit_neck_{build}", "tint": "{skin}"}, {"symbol": "customer_kit_neck_{build}_line"}]})
    T.append({"name": "customer_{clip}_hair", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        tinted("customer_kit_hair_{hair}", "hairColor"),
        {"symbol": "customer_kit_hair_{hair}_line"},
        tinted("customer_kit_beard_{beard}", "hairColor"),
        {"symbol": "customer_kit_beard_{beard}_line"},
        {"symbol": "customer_kit_glasses_{glasses}"},
        {"symbol": "customer_kit_hat_{hat}", "tint": "{hatColor}",
         "keys": [{"frame": 2, "tint": "{mix(hatColor, hatColor2, outfit)}", "alpha": "{1 - hatOff2}"}]},
        {"symbol": "customer_kit_hat_{hat}_line", "keys": [{"frame": 2, "alpha": "{1 - hatOff2}"}]},
        {"symbol": "customer_kit_hat_{hat2}", "span": 2, "tint": "{hat2Color}"},
        {"symbol": "customer_kit_hat_{hat2}_line", "span": 2}]})
    T.append({"name": "customer_{clip}_back_hair", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        tinted("customer_kit_backhair_{backHair}", "hairColor"), {"symbol": "customer_kit_backhair_{backHair}_line"}]})
    # a leg from the hip down to the ankle and its shoe; frames 2 and 3 lift
    # the heel about the toe, the leg reaching down to the raised ankle
    foot = []
    for f, (deg, dx, lift) in enumerate(SHOE_FRAMES, 1):
        x, y = rot_about(-28, 13, deg)
        ax, ay = x + dx, LEG + y + lift
        reach = {"span": f, "rotation": round(math.degrees(math.atan2(-ax, ay)), 2), "scaleY": round(math.hypot(ax, ay) / LEG, 4)}
        foot.append(dict({"symbol": "customer_kit_leg_{build}", "tint": "{skin}"}, **reach))
        foot.append(dict({"symbol": "customer_kit_leg_{build}_line"}, **reach))
        foot.append(dict({"symbol": "customer_kit_trouser_{bottom}_{build}", "tint": "{bottomColor}"}, **reach))
        foot.append(dict({"symbol": "customer_kit_trouser_{bottom}_{build}_line"}, **reach))
        place = {"span": f, "x": round(ax, 2), "y": round(ay, 2), "rotation": deg}
        foot.append(dict({"symbol": "customer_kit_shoe_{shoe}", "tint": "{shoeColor}"}, **place))
        foot.append(dict({"symbol": "customer_kit_shoe_{shoe}_line"}, **place))
    T.append({"name": "customer_{clip}_foot", "frames": 3, "actions": {"1": ["stop"]}, "children": foot})
    for part in ("hand", "hand2"):
        hands = []
        for n in range(1, 12):
            hands.append({"symbol": f"customer_kit_hand_{n}", "span": n, "tint": "{mix(skin, gloveColor, gloves)}", "scale": "{handScale}"})
            hands.append({"symbol": f"customer_kit_hand_{n}_line", "span": n, "scale": "{handScale}"})
        T.append({"name": "customer_{clip}_" + part, "frames": 11, "actions": {"1": ["stop"]}, "children": hands})
    T.append({"name": "customer_{clip}_upperarm", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        {"symbol": "customer_kit_upperarm", "tint": "{skin}", "scaleX": "{armScale}"},
        {"symbol": "customer_kit_upperarm_line", "scaleX": "{armScale}"},
        tinted("customer_kit_sleeve_up_{sleeve}", "sleeveColor", extra={"scaleX": "{armScale}"}),
        {"symbol": "customer_kit_sleeve_up_{sleeve}_line", "scaleX": "{armScale}"}]})
    T.append({"name": "customer_{clip}_forearm", "frames": 2, "actions": {"1": ["stop"]}, "children": [
        {"symbol": "customer_kit_forearm", "tint": "{skin}", "scaleX": "{armScale}"},
        {"symbol": "customer_kit_forearm_line", "scaleX": "{armScale}"},
        tinted("customer_kit_sleeve_fore_{sleeve}", "sleeveColor", extra={"scaleX": "{armScale}"}),
        {"symbol": "customer_kit_sleeve_fore_{sleeve}_line", "scaleX": "{armScale}"}]})
    return T

def members():
    out = []
    for m in MEMBERS:
        m = dict(m)
        without = []
        if m.get("logo", "none") == "none": without.append("customer_{clip}_{'body'}")
        else: without.append("customer_{clip}_body")
        if m.pop("bald", False): without.append("customer_{clip}_hair")
        if m.get("backHair", "none") == "none": without.append("customer_{clip}_back_hair")
        if m.get("build") == "huge":
            m.setdefault("armScale", 1.3); m.setdefault("handScale", 1.15)
        for k in list(m):
            if k not in PARAMS: raise SystemExit(f"{m['clip']}: unknown parameter {k}")
        if m.get("outfit"):
            for k in ("topColor", "bottomColor", "jacketColor", "sleeveColor", "detailColor", "neckColor", "hairColor", "hatColor", "shoeColor"):
                m.setdefault(k + "2", m.get(k, PARAMS[k]))
        m["without"] = without
        out.append(m)
    return out

if __name__ == "__main__":
    import sys
    fam = {"name": "customers",
           "about": "Every customer's figure parts, by clip name. A member picks kit pieces and tints: skin, hair, clothes. "
                    "Outfit parts show the everyday look on frame 1 and, for a customer with a holiday outfit (outfit 1), the second look on frame 2. "
                    "Two body templates make the same name: a body with a shirt logo keeps the second (the first is left out), every other body the first.",
           "params": PARAMS, "key": "clip", "members": members(), "symbols": templates()}
    write(out_path('customers/customers.json'), """
The figure parts of every customer the roster can name: the 79 stored clip
names (all but the shared worker slot's key) and "Roziz" and "Vazuzav", the
two faces of that slot. Each member picks pieces of the customer kit
(kit_face, kit_hair, kit_body) and tints them; the templates build the
twelve parts the figure rigs take (customer_<clip>_body, _head, _eyes,
_mouth, _neck, _hair, _back_hair, _foot, _hand, _hand2, _upperarm,
_forearm). Hair and back hair are left out for customers without them.
""", {"about": "Customer figure parts for all 81 clip names, from the kit and the look table.", "families": [fam]})
