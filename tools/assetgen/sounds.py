"""Synthesizes the game's sound effects and music loops from the recipes of sounds.tsv."""
import os
import subprocess
import tempfile
import wave
import zlib

import numpy as np

RATE = 22050


def _t(seconds):
    return np.arange(int(RATE * seconds)) / RATE


def _env(n, attack=0.005, release=None):
    """Linear attack, exponential decay to silence over n samples."""
    a = max(1, int(RATE * attack))
    env = np.ones(n)
    env[:a] = np.linspace(0, 1, a)
    rel = n - a if release is None else min(n - a, int(RATE * release))
    env[n - rel:] *= np.exp(-np.linspace(0, 6, rel))
    return env


def _tone(freq, seconds, shape="sine", attack=0.005):
    t = _t(seconds)
    if np.ndim(freq) == 0:
        phase = 2 * np.pi * freq * t
    else:
        phase = 2 * np.pi * np.cumsum(freq) / RATE
    if shape == "square":
        wave_ = np.sign(np.sin(phase)) * 0.5
    elif shape == "saw":
        wave_ = 2 * ((phase / (2 * np.pi)) % 1.0) - 1
    elif shape == "tri":
        wave_ = 2 * np.abs(2 * ((phase / (2 * np.pi)) % 1.0) - 1) - 1
    else:
        wave_ = np.sin(phase) + 0.25 * np.sin(2 * phase)
    return wave_ * _env(len(t), attack)


def _sweep(f0, f1, seconds, shape="sine"):
    n = int(RATE * seconds)
    return _tone(np.geomspace(f0, f1, n), seconds, shape)


def _noise(rng, seconds, lowpass=1.0):
    n = int(RATE * seconds)
    x = rng.uniform(-1, 1, n)
    if lowpass < 1.0:
        y = np.zeros(n)
        acc = 0.0
        for i in range(n):
            acc += lowpass * (x[i] - acc)
            y[i] = acc
        x = y / max(1e-9, np.max(np.abs(y)))
    return x * _env(n, 0.002)


def _seq(parts, gap=0.0):
    out = []
    for p in parts:
        out.append(p)
        if gap:
            out.append(np.zeros(int(RATE * gap)))
    return np.concatenate(out)


def _mix(*tracks):
    n = max(len(t) for t in tracks)
    out = np.zeros(n)
    for t in tracks:
        out[:len(t)] += t
    return out


def _note(semitone, base=440.0):
    return base * 2 ** (semitone / 12.0)


def _jingle(kind):
    steps = {"up": [0, 4, 7, 12, 16], "down": [7, 3, 0, -5, -9], "level": [0, 4, 7, 12, 16, 19, 24]}[kind]
    length = 0.14 if kind != "down" else 0.2
    notes = [_tone(_note(s, 392), length * (2.5 if i == len(steps) - 1 else 1.2), "tri") for i, s in enumerate(steps)]
    out = np.zeros(int(RATE * (length * len(steps) + length * 3)))
    for i, n in enumerate(notes):
        start = int(RATE * length * i)
        out[start:start + len(n)] += n
    return out


def _chime(count):
    parts = []
    pitches = [0, 4, 7, 12, 16, 19]
    for i in range(count):
        f = _note(pitches[i % len(pitches)] + 12, 523.25)
        parts.append(_tone(f, 0.35, "sine") + 0.3 * _tone(f * 2.01, 0.35, "sine"))
    out = np.zeros(int(RATE * (0.09 * count + 0.4)))
    for i, p in enumerate(parts):
        s = int(RATE * 0.09 * i)
        out[s:s + len(p)] += p
    return out


def _loop(style, rng):
    """A short chord loop with bass and a beat; seamless because it is whole bars."""
    bpm = {"battle": 140, "menu": 96, "tower": 128}[style]
    beat = 60.0 / bpm
    chords = {"battle": [[0, 3, 7], [-4, 0, 3], [-2, 2, 5], [-5, -1, 2]],
              "menu": [[0, 4, 7], [-3, 0, 4], [-7, -3, 0], [-5, -1, 2]],
              "tower": [[0, 3, 7], [1, 5, 8], [-2, 2, 5], [0, 3, 7]]}[style]
    base = {"battle": 220.0, "menu": 261.63, "tower": 196.0}[style]
    bar = beat * 4
    total = int(RATE * bar * len(chords) * 2)
    out = np.zeros(total)
    for rep in range(2):
        for ci, chord in enumerate(chords):
            start = int(RATE * bar * (rep * len(chords) + ci))
            pad = sum(_tone(_note(s, base), bar, "tri", attack=0.05) for s in chord) * 0.18
            out[start:start + len(pad)] += pad[:total - start]
            for b in range(4):
                bs = start + int(RATE * beat * b)
                bass = _tone(_note(chord[0] - 12, base), beat * 0.9, "square") * 0.22
                out[bs:bs + len(bass)] += bass[:total - bs]
                kick = _sweep(120, 40, 0.12) * 0.6
                out[bs:bs + len(kick)] += kick[:total - bs]
                if style != "menu" or b % 2 == 1:
                    hs = bs + int(RATE * beat / 2)
                    hat = _noise(rng, 0.04) * 0.12
                    out[hs:hs + len(hat)] += hat[:max(0, total - hs)]
                mel = chord[(b + rep) % 3] + 12
                m = _tone(_note(mel, base), beat * 0.45, "sine") * 0.12
                out[bs:bs + len(m)] += m[:total - bs]
    return out


def synthesize(recipe, name):
    rng = np.random.RandomState(zlib.crc32(name.encode()) & 0xFFFFFFFF)
    kind, _, arg = recipe.partition(":")
    if kind == "jingle":
        x = _jingle(arg)
    elif kind == "chime":
        x = _chime(3 if arg == "combo" else int(arg))
    elif kind == "click":
        x = _mix(_noise(rng, 0.03) * 0.5, _tone(1800 if arg == "1" else 900, 0.05, "sine"))
    elif kind == "pop":
        x = _sweep(300, 900, 0.09) if arg == "up" else _sweep(900, 300, 0.09)
    elif kind == "sweep":
        f0, f1 = {"up": (300, 2400), "down": (2000, 300), "panel": (500, 1500), "exit": (1200, 200)}[arg]
        x = _mix(_sweep(f0, f1, 0.35) * 0.5, _noise(rng, 0.35, 0.2) * 0.4)
    elif kind == "tick":
        x = _tone(2200, 0.04, "square") * 0.5
    elif kind == "thud":
        x = _mix(_sweep(160, 40, 0.4), _noise(rng, 0.15, 0.1) * 0.6)
    elif kind == "lock":
        x = _seq([_noise(rng, 0.04) * 0.8, _tone(700, 0.08, "square") * 0.4, _tone(1400, 0.2)], 0.05)
    elif kind == "heal":
        x = _mix(_sweep(400, 1200, 0.6, "sine") * 0.4, _chime(4) * 0.5)
    elif kind == "zap":
        f0, f1 = {"soul1": (200, 800), "soul2": (800, 300), "range1": (600, 1600), "range2": (1600, 500),
                  "magic1": (150, 1200), "magic2": (1200, 150), "ice": (2400, 1200),
                  "srange1": (900, 2400), "srange2": (2400, 700)}[arg]
        x = _mix(_sweep(f0, f1, 0.35, "saw") * 0.3, _noise(rng, 0.35, 0.3) * 0.2)
    elif kind == "hit":
        low = {"1": 120, "2": 160, "3": 220, "soul": 90, "death": 60, "ice": 300}[arg]
        x = _mix(_noise(rng, 0.25, 0.25) * 0.8, _sweep(low * 2, low / 2, 0.3) * 0.6)
        if arg == "ice":
            x = _mix(x, _chime(3) * 0.3)
    elif kind == "swing":
        x = _noise(rng, 0.25, 0.08) * _sweep(300, 900, 0.25) * 1.5
        if arg == "3":
            x = _seq([x, x], 0.03)
    elif kind == "noise":
        x = _mix(_noise(rng, 0.6, 0.06) * 0.9, _sweep(80, 200, 0.6) * 0.3)
    elif kind == "boom":
        x = _mix(_noise(rng, 0.8, 0.04) * 1.0, _sweep(90, 30, 0.8) * 0.8)
    elif kind == "drone":
        x = _mix(_tone(55, 1.2, "saw") * 0.3, _tone(58, 1.2, "saw") * 0.3, _noise(rng, 1.2, 0.02) * 0.3)
    elif kind == "drum":
        roll = _seq([_noise(rng, 0.05, 0.1) * (0.3 + 0.05 * i) for i in range(10)])
        x = _seq([roll, _mix(_tone(220, 0.5, "saw") * 0.4, _tone(330, 0.5, "saw") * 0.3)])
    elif kind == "bubble":
        parts = [_sweep(300 + 80 * i, 900 + 120 * i, 0.06) for i in range(5 if arg == "1" else 1)]
        x = _seq(parts, 0.04) if arg == "1" else _mix(parts[0], _noise(rng, 0.05) * 0.6)
    elif kind == "loop":
        x = _loop(arg, rng)
    else:
        raise ValueError("unknown sound recipe " + recipe)
    peak = np.max(np.abs(x))
    return (x / peak * 0.85) if peak > 0 else x


def write_wav(path, samples):
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def write_mp3(path, samples, looping):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, samples)
        bitrate = "64" if looping else "48"
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", bitrate, "--noreplaygain", wav, path], check=True)


def read_table(path):
    rows = []
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        number, name, recipe, what = line.rstrip("\n").split("\t")
        rows.append((int(number), name, recipe, what))
    return rows


def build(table_path, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    rows = read_table(table_path)
    for number, name, recipe, _ in rows:
        samples = synthesize(recipe, name)
        path = os.path.join(out_dir, name)
        if name.endswith(".wav"):
            write_wav(path, samples)
        else:
            write_mp3(path, samples, recipe.startswith("loop"))
    return len(rows)
