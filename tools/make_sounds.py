#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Gridmoor's three sounds: data/Sounds/success.wav, error.wav and
dingdong.wav. Standard library only; run it from anywhere to remake them.

Each sound is a few struck tones: a sine with a little of its octave (or,
for the bell, a few inharmonic partials) under an exponential decay, with a
short fade at both ends so that nothing clicks. 22050 Hz, 16-bit mono.
"""
import math
import os
import struct
import wave

RATE = 22050
PEAK = 0.55  # of full scale: pleasant beside other programs' sounds


def tone(freq, start, length, decay, partials=((1.0, 1.0), (2.0, 0.18))):
    """One struck note: (sample offset, samples)."""
    count = int(length * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-t / decay) * min(1.0, t / 0.004)
        value = sum(weight * math.sin(2 * math.pi * freq * ratio * t) for ratio, weight in partials)
        samples.append(envelope * value)
    return int(start * RATE), samples


def mix(total, notes):
    out = [0.0] * int(total * RATE)
    for offset, samples in notes:
        for i, value in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += value
    fade = int(0.03 * RATE)  # the last 30 ms fall to silence
    for i in range(fade):
        out[-1 - i] *= i / fade
    top = max(abs(v) for v in out) or 1.0
    return [v / top * PEAK for v in out]


BELL = ((1.0, 1.0), (2.0, 0.35), (2.76, 0.12), (5.4, 0.05))


def success():
    # C5 E5 G5 C6, rising quickly: a small fanfare.
    notes = [tone(f, 0.085 * i, 0.6 - 0.085 * i, 0.16 + 0.04 * i)
             for i, f in enumerate((523.25, 659.26, 783.99, 1046.50))]
    return mix(0.62, notes)


def error():
    # Two low, soft notes falling a minor third: "not quite".
    notes = [tone(220.00, 0.0, 0.22, 0.07, ((1.0, 1.0), (3.0, 0.25), (5.0, 0.08))),
             tone(184.99, 0.16, 0.3, 0.09, ((1.0, 1.0), (3.0, 0.25), (5.0, 0.08)))]
    return mix(0.46, notes)


def dingdong():
    # A doorbell's two strokes, E5 then C5.
    return mix(0.95, [tone(659.26, 0.0, 0.95, 0.22, BELL), tone(523.25, 0.32, 0.63, 0.26, BELL)])


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in (("success", success), ("error", error), ("dingdong", dingdong)):
        write(os.path.join(folder, name + ".wav"), make())


if __name__ == "__main__":
    main()
