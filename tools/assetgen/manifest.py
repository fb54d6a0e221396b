"""Reads the image manifest, the fixed id lists and the static data, and expands rows into files."""
import glob
import json
import os
import re
from dataclasses import dataclass

from .monsters import image_index

RANGE = re.compile(r"\{(\d+)-(\d+)\}")
DATA_FIELD = re.compile(r"\{(monster|skill|rune|achievement|achievementid|tower|towerimage)\}")


@dataclass
class Row:
    name: str
    lookup: str
    w: int
    h: int
    style: str
    shows: str
    reason: str


@dataclass
class Entry:
    name: str        # the name the game asks for
    file: str        # the file in assets/images
    row: Row
    frame: int = 1   # position in its numbered run (effect frames)
    count: int = 1   # length of that run
    monster: dict = None
    level: int = 0


def read_rows(path):
    rows = []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        name, lookup, w, h, style, shows, reason = line.split("\t")
        rows.append(Row(name, lookup, int(w), int(h), style, shows, reason))
    return rows


def parse_ranges(text):
    ids = []
    for part in text.split():
        a, _, b = part.partition("-")
        ids.extend(range(int(a), int(b or a) + 1))
    return ids


def read_fixed_ids(path):
    fixed = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        kind, ranges = line.rstrip("\n").split("\t")
        fixed[kind] = parse_ranges(ranges)
    return fixed


def _walk(node, found):
    if isinstance(node, dict):
        for key, table in (("monsterId", "monster"), ("skillId", "skill"), ("runeId", "rune"),
                           ("titleId", "title"), ("towerId", "tower"), ("achievementId", "achievement")):
            if isinstance(node.get(key), int):
                current = found[table].get(node[key])
                if current is None or len(node) > len(current):
                    found[table][node[key]] = node
                break
        for value in node.values():
            _walk(value, found)
    elif isinstance(node, list):
        for value in node:
            _walk(value, found)


def read_data_strings(data_dir):
    """Texts that come with the static data (data/strings/*.json, flat objects key -> text)."""
    table = {}
    for path in sorted(glob.glob(os.path.join(data_dir, "strings", "*.json"))):
        try:
            with open(path, encoding="utf-8") as f:
                content = json.load(f)
        except (OSError, ValueError):
            continue
        if isinstance(content, dict):
            table.update({k: v for k, v in content.items() if isinstance(v, str) and v})
    return table


def read_data(data_dir):
    """Rows of the static data by table and id: monsters, skills, runes, titles, towers, achievements."""
    found = {k: {} for k in ("monster", "skill", "rune", "title", "tower", "achievement")}
    for path in sorted(glob.glob(os.path.join(data_dir, "*.json"))):
        try:
            with open(path, encoding="utf-8") as f:
                _walk(json.load(f), found)
        except (OSError, ValueError):
            continue
    return found


def known_ids(fixed, data):
    monsters = {i: {"monsterId": i} for i in fixed.get("monster", [])}
    monsters.update(data["monster"])
    skills = sorted(set(fixed.get("skill", [])) | set(data["skill"]))
    runes = sorted(set(fixed.get("rune", [])) | set(data["rune"]))
    achievements = sorted({row.get("achievementImg") for row in data["achievement"].values()
                           if isinstance(row.get("achievementImg"), str) and row.get("achievementImg")})
    towers = sorted(set(fixed.get("tower", [])) | set(data["tower"]))
    images = set(fixed.get("towerimage", []))
    for tid, row in data["tower"].items():
        index = row.get("towerImageIndex")
        images.add(index if isinstance(index, int) and index > 0 else tid)
    titles = sorted(set(fixed.get("title", [])) | set(data["title"]))
    achievement_ids = sorted(set(fixed.get("achievement", [])) | set(data["achievement"]))
    return {"monster": dict(sorted(monsters.items())), "skill": skills, "rune": runes, "achievement": achievements,
            "tower": towers, "towerimage": sorted(images), "title": titles, "achievementid": achievement_ids}


def file_name(name, lookup):
    if lookup == "svc":
        return name + "_normal@2x.png"
    base = name[:-4] if name.endswith(".png") else name
    return base + "@2x.png"


def expand(rows, ids):
    """Every file the rows stand for, each once (the first row that names a file draws it)."""
    entries = []
    for row in rows:
        field = DATA_FIELD.search(row.name)
        if field:
            kind = field.group(1)
            if kind == "monster":
                for mid, monster in ids["monster"].items():
                    for level in range(3):
                        index = image_index(mid, level)
                        if index is None:
                            continue
                        name = DATA_FIELD.sub(index, row.name)
                        entries.append(Entry(name, file_name(name, row.lookup), row, monster=monster, level=level))
            else:
                for value in ids[kind]:
                    name = DATA_FIELD.sub(str(value), row.name)
                    entries.append(Entry(name, file_name(name, row.lookup), row))
            continue
        m = RANGE.search(row.name)
        if not m:
            entries.append(Entry(row.name, file_name(row.name, row.lookup), row))
            continue
        a, b = m.group(1), m.group(2)
        width = len(a) if a.startswith("0") else 0
        numbers = range(int(a), int(b) + 1)
        for pos, n in enumerate(numbers, 1):
            name = row.name[:m.start()] + str(n).zfill(width) + row.name[m.end():]
            entries.append(Entry(name, file_name(name, row.lookup), row, frame=pos, count=len(numbers)))
    seen = set()
    return [e for e in entries if not (e.file in seen or seen.add(e.file))]
