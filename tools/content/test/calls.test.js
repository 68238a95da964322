import assert from 'node:assert/strict';
import test from 'node:test';
import { levelOf, peakOf, refuseClipped } from '../lib/audio.js';
import { soundsHeard } from './heard.js';

const RATE = 16000;

/** Each call of the card animals, made, written to a file and read back as the app hears it. */
const callsOf = (folder) => soundsHeard(folder, RATE);

/** In place: the spectrum of a frame of length a power of two, as real and imaginary parts. */
function fft(re, im) {
  const n = re.length;
  for (let i = 1, j = 0; i < n; i++) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) [re[i], re[j], im[i], im[j]] = [re[j], re[i], im[j], im[i]];
  }
  for (let size = 2; size <= n; size <<= 1) {
    const step = (-2 * Math.PI) / size;
    for (let start = 0; start < n; start += size)
      for (let k = 0; k < size / 2; k++) {
        const [c, s] = [Math.cos(step * k), Math.sin(step * k)];
        const [a, b] = [start + k, start + k + size / 2];
        const tr = re[b] * c - im[b] * s;
        const ti = re[b] * s + im[b] * c;
        [re[b], im[b]] = [re[a] - tr, im[a] - ti];
        re[a] += tr;
        im[a] += ti;
      }
  }
}

/** The sound's colour: its power in bands a third of an octave wide from 100 Hz up, over its whole length, in dB
 * about their mean and no lower than 60 dB below the loudest band, so that two calls differ by what they sound like and not by how loud they are. */
function colourOf({ samples }) {
  const [length, hop] = [1024, 512];
  const edges = [];
  for (let frequency = 100; frequency < RATE / 2; frequency *= 2 ** (1 / 3)) edges.push(frequency);
  const power = new Float64Array(edges.length - 1);
  for (let start = 0; start + length <= samples.length; start += hop) {
    const re = new Float64Array(length);
    const im = new Float64Array(length);
    for (let i = 0; i < length; i++) re[i] = samples[start + i] * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / length));
    fft(re, im);
    for (let bin = 1; bin < length / 2; bin++) {
      const frequency = (bin * RATE) / length;
      const band = edges.findIndex((edge, i) => frequency >= edge && frequency < edges[i + 1]);
      if (band >= 0) power[band] += re[bin] * re[bin] + im[bin] * im[bin];
    }
  }
  const floor = Math.max(...power) * 1e-6; // 60 dB down counts as nothing, however loud the call
  const decibels = Array.from(power, (p) => 10 * Math.log10(Math.max(p, floor)));
  const mean = decibels.reduce((sum, value) => sum + value, 0) / decibels.length;
  return decibels.map((value) => value - mean);
}

/** The root-mean-square difference of two colours, in dB a band. */
const unlikeness = (a, b) => Math.sqrt(a.reduce((sum, value, i) => sum + (value - b[i]) ** 2, 0) / a.length);

test('the measure tells calls apart by their sound, not by their loudness', () => {
  const tone = (frequency, gain) => ({
    samples: Float32Array.from({ length: RATE }, (_, i) => gain * Math.sin((2 * Math.PI * frequency * i) / RATE)),
  });
  assert.ok(unlikeness(colourOf(tone(440, 0.5)), colourOf(tone(440, 0.05))) < 0.5);
  assert.ok(unlikeness(colourOf(tone(440, 0.5)), colourOf(tone(1760, 0.5))) > 10);
});

// The calls of the listening game: each is there, sounds, is not clipped, and sounds unlike every other.
test('every animal call is heard, unclipped, and unlike every other call', () => {
  const calls = callsOf('resource/album/tradingcards/animals');
  assert.ok(Object.keys(calls).length >= 8, 'there are eight calls or more');
  const colours = {};
  for (const [name, call] of Object.entries(calls)) {
    assert.ok(levelOf(call) > 0.01, `${name} is silent`);
    assert.ok(peakOf(call) < 1, `${name} is clipped`);
    assert.doesNotThrow(() => refuseClipped(call), `${name} has lost its top`);
    colours[name] = colourOf(call);
  }
  const names = Object.keys(colours);
  for (const [i, a] of names.entries())
    for (const b of names.slice(i + 1)) {
      const apart = unlikeness(colours[a], colours[b]);
      assert.ok(apart > 3, `${a} and ${b} sound alike (${apart.toFixed(1)} dB apart)`);
    }
});
