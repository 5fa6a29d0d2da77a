#!/usr/bin/env python3
"""Makes every sound of the game into assets/sound/*.wav (mono, 22,050 Hz, 16 bit).

Nothing is recorded or copied: each clip is built here from sine, triangle and
filtered noise voices with envelopes, from one seed, so running it again gives the
same files byte for byte. Usage: tools/make_sounds.py [OUT_DIR]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
SEED = 19
EFFECT_RMS = 0.12  # effects are matched in loudness (root mean square) ...
EFFECT_PEAK = 0.6  # ... but never louder at their peak than this, so none clips
RUNNING_RMS = 0.07  # the running noise plays for minutes: it stays in the background
MUSIC_PEAK = 0.35  # music sits under the effects


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, clip, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(into) < start + len(clip):
        into.extend([0.0] * (start + len(clip) - len(into)))
    for i, s in enumerate(clip):
        into[start + i] += s * gain
    return into


def envelope(n, attack, release, curve=2.0):
    """Soft edges: a rise over `attack` s, a fall to zero over the last `release` s."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = min(1.0, i / a)
        if i > n - r:
            g *= ((n - i) / r) ** curve
        out.append(g)
    return out


def tone(freq_from, seconds, freq_to=None, shape="sine", attack=0.005, release=None,
         vibrato=0.0):
    """A voice whose pitch glides from freq_from to freq_to."""
    n = int(seconds * RATE)
    freq_to = freq_from if freq_to is None else freq_to
    env = envelope(n, attack, seconds * 0.6 if release is None else release)
    phase, out = 0.0, []
    for i in range(n):
        f = freq_from * (freq_to / freq_from) ** (i / n)
        f *= 1 + vibrato * math.sin(2 * math.pi * 5 * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            s = math.sin(2 * math.pi * p)
        elif shape == "triangle":
            s = 4 * abs(p - 0.5) - 1
        else:  # a soft square: odd harmonics rolled off
            s = sum(math.sin(2 * math.pi * p * k) / k for k in (1, 3, 5)) * 0.8
        out.append(s * env[i])
    return out


def noise(rng, seconds, cutoff=2000.0, attack=0.002, release=None):
    """White noise through a one-pole low-pass at `cutoff` Hz."""
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds * 0.8 if release is None else release)
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for i in range(n):
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def bell(freq, seconds, gain=1.0):
    """A struck tone: fundamental and a soft fifth-octave partial, decaying."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        d = math.exp(-t * 6 / seconds)
        s = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * freq * 3 * t) * d
        out.append(s * d * min(1.0, i / (0.004 * RATE)) * gain)
    return out


def normalize(clip, peak):
    top = max(abs(s) for s in clip) or 1.0
    return [s * peak / top for s in clip]


def match_loudness(clip, rms):
    level = math.sqrt(sum(s * s for s in clip) / len(clip)) or 1.0
    top = max(abs(s) for s in clip) or 1.0
    gain = min(rms / level, EFFECT_PEAK / top)
    return [s * gain for s in clip]


def loop_seam(clip, seconds=0.02):
    """Cross-fades the tail into the head so a looped clip has no click."""
    n = int(seconds * RATE)
    body = clip[: len(clip) - n]
    for i in range(n):
        w = i / n
        body[i] = body[i] * w + clip[len(clip) - n + i] * (1 - w)
    return body


def write(folder, name, clip):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
                      for s in clip)
    with wave.open(str(folder / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def effects(rng):
    e = {}
    e["train_start"] = mix(tone(330, 0.28, 520, "triangle", release=0.15),
                           noise(rng, 0.25, 900), 0.02, 0.35)
    e["train_stop"] = mix(tone(520, 0.3, 300, "triangle", release=0.18),
                          noise(rng, 0.3, 600), 0.0, 0.4)
    for i, (low, cutoff) in enumerate(((70, 1800), (60, 1400)), 1):
        crash = mix(noise(rng, 0.9, cutoff, release=0.7), tone(low, 0.6, 40, "sine"), 0, 0.9)
        e[f"train_crash_{i}"] = mix(crash, noise(rng, 0.15, 5000), 0.0, 0.5)
    for i, (a, b) in enumerate(((880, 660), (784, 587)), 1):
        e[f"train_warning_{i}"] = mix(tone(a, 0.12, a, "square", release=0.05),
                                      tone(b, 0.14, b, "square", release=0.08), 0.15)
    running = noise(rng, 2.04, 300, attack=0.0, release=0.0001)
    for at in (0.0, 0.18, 1.0, 1.18):  # the wheels over two rail joints a second
        mix(running, noise(rng, 0.06, 2500, release=0.05), at, 0.5)
    e["train_running"] = loop_seam([s * 0.6 for s in running])
    horn = mix(tone(311, 0.55, 311, "square", attack=0.03, release=0.25),
               tone(392, 0.55, 392, "square", attack=0.03, release=0.25), 0, 0.8)
    e["train_horn"] = mix(horn, tone(311, 0.4, 311, "square", attack=0.03, release=0.2), 0.6, 0.7)
    e["train_pulse"] = tone(660, 0.18, 990, "sine", release=0.12)
    e["passenger_arrive"] = bell(1318, 0.12, 0.6)
    for i, note in enumerate((76, 79, 84), 1):  # later boarders of a station ring higher
        e[f"passenger_board_{i}"] = mix(bell(midi(note), 0.22), tone(midi(note) * 2, 0.05), 0, 0.2)
    e["timer_half"] = mix(bell(midi(72), 0.5), bell(midi(79), 0.6), 0.18)
    countdown = silence(5.0)
    for s in range(5):
        mix(countdown, bell(midi(84 if s == 4 else 81), 0.25), s * 1.0)
    e["timer_countdown"] = countdown
    e["route_snap"] = mix(noise(rng, 0.05, 4000, release=0.04), tone(440, 0.09, 660), 0.01, 0.8)
    e["button_click"] = mix(noise(rng, 0.03, 6000, release=0.025), tone(1200, 0.04, 900), 0, 0.6)
    e["list_scroll"] = noise(rng, 0.025, 3500, release=0.02)
    star = silence(0.0)
    for k, note in enumerate((84, 88, 91)):
        mix(star, bell(midi(note), 0.45), k * 0.06)
    e["star"] = star
    return {name: match_loudness(clip, RUNNING_RMS if name == "train_running" else EFFECT_RMS)
            for name, clip in e.items()}


def theme(rng, chords, bpm, bars, lead):
    """A calm loop: a soft pad on each chord, a plucked arpeggio, a few lead notes."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = silence(length + 0.02)
    for bar, chord in enumerate(chords * (bars // len(chords))):
        t0 = bar * 4 * beat
        for note in chord:
            pad = tone(midi(note), 4 * beat + 0.3, None, "triangle", attack=0.4, release=1.0)
            mix(out, pad, t0, 0.12)
        pattern = [chord[0], chord[1], chord[2], chord[1] + 12, chord[2], chord[1], chord[0] + 12,
                   chord[2]]
        for step, note in enumerate(pattern):
            mix(out, bell(midi(note + 12), beat * 1.2, 0.25 + 0.05 * rng.random()),
                t0 + step * beat / 2)
    for at, note, beats in lead:
        mix(out, tone(midi(note), beats * beat, None, "sine", attack=0.05,
                      release=beats * beat * 0.5, vibrato=0.003), at * beat, 0.3)
    # What rings past the end comes back in at the start, as it would when looped.
    tail = out[int(length * RATE):]
    out = out[: int(length * RATE)]
    for i, s in enumerate(tail):
        out[i] += s
    return normalize(loop_seam(out + out[:int(0.02 * RATE)]), MUSIC_PEAK)


def music(rng):
    c, am, f, g = (48, 55, 64), (45, 52, 60), (41, 48, 57), (43, 50, 59)
    d, em = (50, 57, 66), (40, 47, 55)
    return {
        "music_menu": theme(rng, [c, am, f, g], 84, 4,
                            [(0, 76, 3), (4, 72, 3), (8, 69, 3), (12, 71, 4)]),
        "music_level_1": theme(rng, [am, f, c, g], 96, 4,
                               [(2, 72, 2), (6, 76, 2), (10, 77, 2), (14, 74, 2)]),
        "music_level_2": theme(rng, [(43, 50, 59), em, (48, 55, 64), d], 96, 4,
                               [(1, 74, 2), (5, 71, 2), (9, 76, 3), (13, 78, 3)]),
    }


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "assets" / "sound"
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    for name, clip in {**effects(rng), **music(rng)}.items():
        write(folder, name, clip)


if __name__ == "__main__":
    main()
