"""The English string table: the hand-written texts plus the names and descriptions of the static data."""
import json

from .monsters import element_of
from .styles import seeded

ELEMENT_WORDS = {1: ("Ember", "Flare", "Cinder", "Blaze"), 2: ("Tide", "Ripple", "Frost", "Brook"),
                 3: ("Volt", "Spark", "Storm", "Zap"), 4: ("Fern", "Moss", "Thorn", "Bloom"),
                 5: ("Pebble", "Crag", "Granite", "Boulder")}
ENDINGS = ("ling", "paw", "wing", "fang", "horn", "tail", "claw", "mane", "snout", "scale", "bit", "puff")
ELEMENT_NAMES = {1: "fire", 2: "water", 3: "thunder", 4: "nature", 5: "stone"}
TOWER_NAMES = {1: "Fire Tower", 2: "Water Tower", 3: "Thunder Tower", 4: "Nature Tower", 5: "Stone Tower",
               6: "Crystal Tower", 7: "Shadow Tower"}
RARITY_WORDS = {1: "common", 2: "uncommon", 3: "rare", 4: "epic", 5: "legendary"}


def _given(row, key, text_key):
    """The data's own text, unless it is empty or only repeats the string key."""
    text = row.get(key)
    if isinstance(text, str) and text.strip() and text != text_key:
        return text
    return None


def monster_texts(mid, row):
    name_key, desc_key = "GameMonsterName%d" % mid, "GameMonsterDesc%d" % mid
    element = element_of(dict(row, monsterId=mid))
    rnd = seeded("name%d" % mid)
    made_name = rnd.choice(ELEMENT_WORDS[element]) + rnd.choice(ENDINGS)
    rarity = row.get("rarity") if isinstance(row.get("rarity"), int) and 1 <= row.get("rarity") <= 5 else mid % 5 + 1
    made_desc = "A %s %s monster." % (RARITY_WORDS[rarity], ELEMENT_NAMES[element])
    return {name_key: _given(row, "monsterStr", name_key) or made_name,
            desc_key: _given(row, "monsterDescStr", desc_key) or made_desc}


def build(base_path, data, data_strings, ids, out_path):
    """Made-up texts for content without its own, then the hand-written texts, then the data's texts."""
    table = {}
    for mid, row in ids["monster"].items():
        table.update(monster_texts(mid, row))
    for sid in ids["skill"]:
        row = data["skill"].get(sid, {})
        table["GameSkillName%d" % sid] = _given(row, "skillStr", "GameSkillName%d" % sid) or "Skill %d" % sid
        table["GameSkillDesc%d" % sid] = _given(row, "skillDescStr", "GameSkillDesc%d" % sid) or "A battle skill."
    for rid in ids["rune"]:
        row = data["rune"].get(rid, {})
        table["runeStr%d" % rid] = _given(row, "runeStr", "runeStr%d" % rid) or "Rune %d" % rid
        table["runeDescStr%d" % rid] = _given(row, "runeDescStr", "runeDescStr%d" % rid) or "Strengthens a monster."
    for tid in ids["title"]:
        row = data["title"].get(tid, {})
        table["GameTitle%d" % tid] = _given(row, "titleStr", "GameTitle%d" % tid) or "Title %d" % tid
    for aid in ids["achievementid"]:
        row = data["achievement"].get(aid, {})
        table["GameAchievement%d" % aid] = (_given(row, "achievementStr", "GameAchievement%d" % aid)
                                            or "Achievement %d" % aid)
    for tid in ids["tower"]:
        row = data["tower"].get(tid, {})
        made = TOWER_NAMES.get(tid, "Endless Tower" if tid >= 100000 else "Tower %d" % tid)
        table["GameTower%d" % tid] = _given(row, "towerStr", "GameTower%d" % tid) or made
    with open(base_path, encoding="utf-8") as f:
        table.update(json.load(f))
    table.update(data_strings)
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(table.items())), f, ensure_ascii=False, indent=1)
        f.write("\n")
    return len(table)
