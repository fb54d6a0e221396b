"""Writes every manifest image as a compact PNG (8-bit palette) under assets/images."""
import os
from multiprocessing import Pool

from PIL import Image

from . import effects, monsters, scenery, styles

styles.DRAWERS["bg"] = scenery.backdrop
styles.DRAWERS["scene"] = scenery.scene


def compact(img):
    """An 8-bit palette, dithered so that soft gradients and glows do not band, keeps the files small."""
    return img.quantize(256, Image.LIBIMAGEQUANT, dither=Image.FLOYDSTEINBERG)


def save(img, path):
    compact(img).save(path, optimize=False, compress_level=9)


def _render(entry):
    row = entry.row
    kind = row.style.split(":")[0]
    if kind == "fx":
        return [(entry.file, effects.frame(row.style, row.w, row.h, entry.name, entry.frame, entry.count))]
    return [(entry.file, styles.render(row.style, row.w, row.h, entry.name))]


def _render_monster(job):
    monster, level, files = job
    return list(zip(files, monsters.pictures(monster, level)))


def _write(outputs, out_dir):
    for file, img in outputs:
        save(img, os.path.join(out_dir, file))


def _work(args):
    kind, item, out_dir = args
    outputs = _render_monster(item) if kind == "monster" else _render(item)
    _write(outputs, out_dir)
    return len(outputs)


def build(entries, out_dir, processes=4):
    os.makedirs(out_dir, exist_ok=True)
    monster_files = {}
    jobs = []
    for e in entries:
        if e.monster is not None:
            key = (e.monster["monsterId"], e.level)
            monster_files.setdefault(key, {"monster": e.monster, "files": {}})["files"][e.row.style] = e.file
        else:
            jobs.append(("plain", e, out_dir))
    for (mid, level), item in sorted(monster_files.items()):
        files = item["files"]
        jobs.append(("monster", (item["monster"], level,
                                 [files.get("monster:full"), files.get("monster:tower"), files.get("monster:box")]),
                     out_dir))
    with Pool(processes) as pool:
        return sum(pool.imap_unordered(_work, jobs, chunksize=4))
