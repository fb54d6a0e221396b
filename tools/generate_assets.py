#!/usr/bin/python3
"""Rebuilds the game's images, sounds and English string table from the manifests under tools/.

Usage: tools/generate_assets.py [images|monsters|sounds|strings|PICTURE ...]   (all but monsters when none is named)

"monsters" rewrites only the monster pictures, over the other pictures in place; any other word is the
name of a picture (as the game asks for it) that is rewritten alone, in place.
"""
import os
import shutil
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from assetgen import images, manifest, sounds, strings  # noqa: E402

PARTS = ("images", "monsters", "sounds", "strings")


def main(parts):
    parts = parts or ["images", "sounds", "strings"]
    pictures = set(parts) - set(PARTS)
    fixed = manifest.read_fixed_ids(os.path.join(TOOLS, "ids.tsv"))
    data = manifest.read_data(os.path.join(ROOT, "data"))
    ids = manifest.known_ids(fixed, data)
    if "images" in parts:
        out = os.path.join(ROOT, "assets", "images")
        shutil.rmtree(out, ignore_errors=True)  # stale files must not outlive their manifest rows
        entries = manifest.expand(manifest.read_rows(os.path.join(TOOLS, "images.tsv")), ids)
        print("images:", images.build(entries, out, processes=int(os.environ.get("JOBS", "4"))))
    elif "monsters" in parts or pictures:
        out = os.path.join(ROOT, "assets", "images")
        entries = manifest.expand(manifest.read_rows(os.path.join(TOOLS, "images.tsv")), ids)
        chosen = [e for e in entries if e.name in pictures or ("monsters" in parts and e.monster is not None)]
        unknown = pictures - {e.name for e in chosen}
        if unknown:
            sys.exit("no such picture in images.tsv: " + " ".join(sorted(unknown)))
        print("pictures:", images.build(chosen, out, processes=int(os.environ.get("JOBS", "4"))))
    if "sounds" in parts:
        out = os.path.join(ROOT, "assets", "sounds")
        shutil.rmtree(out, ignore_errors=True)
        print("sounds:", sounds.build(os.path.join(TOOLS, "sounds.tsv"), out))
    if "strings" in parts:
        out = os.path.join(ROOT, "assets", "strings")
        os.makedirs(out, exist_ok=True)
        data_strings = manifest.read_data_strings(os.path.join(ROOT, "data"))
        count = strings.build(os.path.join(TOOLS, "strings_en.json"), data, data_strings, ids,
                              os.path.join(out, "en.json"))
        print("strings:", count)


if __name__ == "__main__":
    main(sys.argv[1:])
