import assert from 'node:assert/strict';
import test from 'node:test';
import { levelOf, peakOf } from '../lib/audio.js';
import { soundsHeard } from './heard.js';

/** Each note of a game's sounds.yaml, made and decoded as the app hears it. */
const notesOf = (folder) => soundsHeard(folder, 44100);

/** The fundamental, in Hz, of the note's first quarter second after its attack: the lowest peak of its spectrum that
 * stands out, since a piano's octave may ring louder than its fundamental. */
function pitchOf({ samples, rate }) {
  const start = samples.findIndex((sample) => Math.abs(sample) > 0.05) + Math.round(rate * 0.02);
  const length = Math.round(rate / 4);
  const spectrum = [];
  for (let frequency = 100; frequency <= 1200; frequency += 0.5) {
    let re = 0;
    let im = 0;
    for (let i = 0; i < length; i++) {
      const window = 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / length);
      const angle = (2 * Math.PI * frequency * i) / rate;
      re += samples[start + i] * window * Math.cos(angle);
      im += samples[start + i] * window * Math.sin(angle);
    }
    spectrum.push({ frequency, strength: re * re + im * im });
  }
  const loudest = Math.max(...spectrum.map(({ strength }) => strength));
  const peak = spectrum.find(
    ({ strength }, i) => strength > loudest / 8 && strength >= (spectrum[i - 1]?.strength ?? 0) && strength >= (spectrum[i + 1]?.strength ?? 0),
  );
  return peak.frequency;
}

const semitonesApart = (a, b) => 12 * Math.abs(Math.log2(a / b));

// The keys of the piano and the sound buttons: each sounds, unclipped, and at a pitch of its own, the pianola's at
// the pitch of the scale that its keys stand for.
test('every note of the music games is heard, unclipped, and at a pitch of its own', () => {
  const scale = { c: 261.63, d: 293.66, e: 329.63, f: 349.23, g: 392, h: 440, i: 493.88, j: 523.25 };
  for (const [folder, wanted] of [['books/asia/pianola', scale], ['books/europe/simon', {}]]) {
    const notes = notesOf(folder);
    const pitches = {};
    for (const [name, note] of Object.entries(notes)) {
      assert.ok(levelOf(note) > 0.01, `${folder}/${name} is silent`);
      assert.ok(peakOf(note) < 1, `${folder}/${name} is clipped`);
      pitches[name] = pitchOf(note);
      if (wanted[name]) assert.ok(semitonesApart(pitches[name], wanted[name]) < 0.3, `${folder}/${name} sounds at ${pitches[name]} Hz`);
    }
    const names = Object.keys(pitches);
    for (const [i, a] of names.entries())
      for (const b of names.slice(i + 1))
        assert.ok(semitonesApart(pitches[a], pitches[b]) > 0.7, `${folder}: ${a} and ${b} sound alike`);
  }
});
