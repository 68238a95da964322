// sounds.yaml holds recipes by name, and makes <name>.mp3 beside it. A recipe mixes layers: notes on an
// instrument, a synthesized wave or noise, or a stock recording. docs/content.md lists the keys.
import path from 'node:path';
import { playAbc } from './lib/abc.js';
import { folded, loudnessOf, mixed, secondsIn, shaped, sox, toMp3, trimmed, withEffects, withPeak } from './lib/audio.js';

const rate = 44100;
const recordings = '/usr/share/tuxpaint/stamps';

/** General MIDI programs, counted from 0. */
const instruments = {
  piano: 0, celesta: 8, glockenspiel: 9, musicbox: 10, vibraphone: 11, marimba: 12, xylophone: 13, bells: 14,
  guitar: 24, bass: 32, pizzicato: 45, harp: 46, timpani: 47, strings: 48, trumpet: 56, trombone: 57, tuba: 58,
  mutedtrumpet: 59, horn: 60, bassoon: 70, clarinet: 71, flute: 73, panflute: 75, whistle: 78, ocarina: 79,
  kalimba: 108, steeldrum: 114, woodblock: 115, taiko: 116, seashore: 122, bird: 123, applause: 126,
};

/** A synthesized layer's volume, by how far through it is. */
const envelopes = {
  pluck: (through) => Math.exp(-4 * through) * (1 - through),
  swell: (through) => Math.sin(Math.PI * through) ** 2,
  flat: () => 1,
};

export const plan = (sources, content) =>
  sources
    .filter((source) => /(^|\/)sounds\.yaml$/.test(source))
    .flatMap((source) => Object.entries(content.yaml(source)).map(([name, recipe]) => ({ source, name, recipe })))
    .filter(({ name }) => !name.startsWith('_'));

function refuseUnknown(rest) {
  if (Object.keys(rest).length) throw new Error(`unknown key ${Object.keys(rest).join(', ')}`);
}

function played({ notes, instrument = 'marimba', tempo = 120, ...rest }) {
  refuseUnknown(rest);
  const program = instruments[instrument] ?? instrument;
  if (instrument !== 'drums' && !Number.isInteger(program)) throw new Error(`unknown instrument ${instrument}`);
  const voice = instrument === 'drums' ? 'channel 10' : `program ${program}`;
  const abc = ['X:1', 'M:4/4', 'L:1/16', `Q:1/4=${tempo}`, 'K:C', `%%MIDI ${voice}`, '%%MIDI beat 100 100 100 1', notes, ''];
  const { samples } = playAbc(abc.join('\n')).sound;
  const mono = new Float32Array(samples.length / 2).map((_, i) => samples[2 * i] + samples[2 * i + 1]);
  return trimmed({ rate, channels: 1, samples: mono });
}

function synthesized({ synth, shape = 'pluck', ...rest }) {
  refuseUnknown(rest);
  if (!envelopes[shape]) throw new Error(`unknown shape ${shape}`);
  const wave = sox(['-r', rate, '-n'], `synth ${synth} gain -6`, { rate });
  const ramp = 0.004;
  return shaped(wave, (elapsed, left) => Math.min(1, elapsed / ramp, left / ramp) * envelopes[shape](elapsed / secondsIn(wave)));
}

function recorded({ recording, ...rest }) {
  refuseUnknown(rest);
  return sox(['-v', 0.4, path.join(recordings, `${recording}.ogg`)], 'highpass 50', { rate });
}

function layerEntries({ effects, volume = 0, at = 0, ...origin }) {
  const make = (origin.notes && played) || (origin.synth && synthesized) || (origin.recording && recorded);
  if (!make) throw new Error('a layer needs notes, synth or recording');
  const sound = withPeak(withEffects(make(origin), effects), volume);
  return [at].flat().map((second) => [sound, second]);
}

/** A steady sound whose end fades into its start. */
function looped(sound) {
  const overlap = Math.min(0.25, secondsIn(sound) / 4);
  const faded = shaped(sound, (elapsed, left) => Math.sqrt(Math.min(1, elapsed / overlap, left / overlap)));
  return folded(faded, secondsIn(sound) - overlap);
}

function cutTo(sound, seconds) {
  if (secondsIn(sound) <= seconds) return sound;
  const fade = Math.min(0.4, seconds / 3);
  return shaped({ ...sound, samples: sound.samples.subarray(0, seconds * rate) }, (_, left) => Math.min(1, left / fade));
}

function cook(recipe) {
  const { loop, longest = Infinity, level = 0, ...rest } = Array.isArray(recipe) ? { layers: recipe } : recipe;
  const { layers, effects, ...unknown } = rest.layers ? rest : { layers: [rest] };
  refuseUnknown(unknown);
  const mix = withEffects(mixed(layers.flatMap(layerEntries)), effects);
  const sound = !loop ? cutTo(trimmed(mix), longest) : loop === true ? looped(mix) : folded(mix, loop);
  return toMp3(sound, loudnessOf.effect + level);
}

export function make({ source, name, recipe }) {
  try {
    return { [path.posix.join(path.posix.dirname(source), `${name}.mp3`)]: cook(recipe ?? {}) };
  } catch (error) {
    throw new Error(`${name}: ${error.message}`);
  }
}
