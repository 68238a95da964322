// What voices, effects and music share. A sound is { rate, channels, samples }, its samples interleaved floats.
// Every sound leaves through `toMp3`, which levels it and refuses one that is silent or clipped.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/** In decibels below full scale. All channels play at one volume, so the balance is set here. */
export const loudnessOf = { voice: -16, effect: -20, music: -29 };

const peakCeiling = -2.5; // leaves room for the encoder's overshoot, and for the music underneath
const silence = -50;
const inaudible = -46; // from the sound's own peak
const effectsHeadroom = -14;

export const gainOf = (decibels) => 10 ** (decibels / 20);
export const framesIn = ({ samples, channels }) => samples.length / channels;
export const secondsIn = (sound) => framesIn(sound) / sound.rate;
export const words = (text) => String(text ?? '').split(/\s+/).filter(Boolean);

export function run(program, args, input) {
  const { error, status, stdout, stderr } = spawnSync(program, args.map(String), { input, maxBuffer: Infinity });
  if (error?.code === 'ENOENT') throw new Error(`${program} is not installed`);
  if (status !== 0) throw new Error(`${program}: ${String(stderr).trim().split('\n')[0] || error?.message || stdout}`);
  return { stdout, stderr: String(stderr) };
}

/** Calls `work` with a function that names files in a folder which lasts for the call. */
export function withScratch(work) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'frostfin-'));
  try {
    return work((name) => path.join(folder, name));
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

export const floatsOf = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);
const bytesOf = (array) => Buffer.from(array.buffer, array.byteOffset, array.byteLength);
const rawFormat = ({ rate, channels }) => ['-t', 'f32', '-r', rate, '-c', channels];

/** What sox makes of an input (its arguments, and its bytes if it reads "-") and a text of effects. */
export function sox(input, effects, { rate, channels = 1, bytes }) {
  const repeatable = ['-R', '-D'];
  const output = [...rawFormat({ rate, channels }), '-'];
  const { stdout, stderr } = run('sox', [...repeatable, ...input, ...output, ...words(effects)], bytes);
  if (stderr.includes('clipped')) throw new Error(`it is clipped (${stderr.split('\n')[0]})`);
  return { rate, channels, samples: floatsOf(stdout) };
}

export function withEffects(sound, effects) {
  if (!effects) return sound;
  const { samples } = withPeak(sound, effectsHeadroom);
  return sox([...rawFormat(sound), '-'], effects, { ...sound, bytes: bytesOf(samples) });
}

export function peakOf({ samples }) {
  let peak = 0;
  for (let i = 0; i < samples.length; i++) peak = Math.max(peak, Math.abs(samples[i]));
  return peak;
}

function scaled(sound, gain) {
  const samples = sound.samples.slice();
  for (let i = 0; i < samples.length; i++) samples[i] *= gain;
  return { ...sound, samples };
}

function refuseSilent(sound) {
  if (!(peakOf(sound) > gainOf(silence))) throw new Error('it is silent');
}

/** A wave that stays at full scale for a while has lost its top. */
export function refuseClipped({ samples }) {
  const [fullScale, flatTop] = [0.999, 4];
  for (let i = 0, pinned = 0; i < samples.length; i++) {
    pinned = Math.abs(samples[i]) >= fullScale ? pinned + 1 : 0;
    if (pinned === flatTop) throw new Error('it is clipped');
  }
}

export function withPeak(sound, decibels) {
  refuseSilent(sound);
  return scaled(sound, gainOf(decibels) / peakOf(sound));
}

/** The RMS level of the stretches that carry the sound: pauses and tails do not count. */
export function levelOf({ samples, rate, channels }) {
  const stretch = Math.round(0.05 * rate) * channels;
  const powers = new Float64Array(Math.ceil(samples.length / stretch));
  for (let i = 0; i < samples.length; i++) powers[Math.floor(i / stretch)] += samples[i] ** 2 / stretch;
  const gate = Math.max(...powers) / 100;
  const carrying = powers.filter((power) => power >= gate);
  return Math.sqrt(carrying.reduce((sum, power) => sum + power) / carrying.length);
}

/** A mono sound times `envelope(seconds from the start, seconds to the end)`. */
export function shaped(sound, envelope) {
  const samples = sound.samples.slice();
  for (let i = 0; i < samples.length; i++) samples[i] *= envelope(i / sound.rate, (samples.length - 1 - i) / sound.rate);
  return { ...sound, samples };
}

/** A mono sound without its silent ends, and with no click at either. */
export function trimmed(sound) {
  refuseSilent(sound);
  const threshold = peakOf(sound) * gainOf(inaudible);
  const audible = (sample) => Math.abs(sample) > threshold;
  const [fadeIn, fadeOut] = [0.002, 0.01];
  const first = Math.max(0, sound.samples.findIndex(audible) - Math.round(fadeIn * sound.rate));
  const last = sound.samples.findLastIndex(audible) + Math.round(fadeOut * sound.rate);
  const kept = { ...sound, samples: sound.samples.subarray(first, last) };
  return shaped(kept, (elapsed, left) => Math.min(1, elapsed / fadeIn, left / fadeOut));
}

/** Adds up mono [sound, the second at which it starts] pairs, into a sound of at least `least` seconds. */
export function mixed(entries, least = 0) {
  const { rate } = entries[0][0];
  const ends = entries.map(([sound, at]) => Math.round(at * rate) + framesIn(sound));
  const samples = new Float32Array(Math.max(Math.round(least * rate), ...ends));
  for (const [{ samples: added }, at] of entries)
    for (let i = 0, start = Math.round(at * rate); i < added.length; i++) samples[start + i] += added[i];
  return { rate, channels: 1, samples };
}

/** A loop of that length: whatever rings on past its end sounds over its start. */
export function folded(sound, seconds) {
  const samples = new Float32Array(Math.round(seconds * sound.rate) * sound.channels);
  for (let i = 0; i < sound.samples.length; i++) samples[i % samples.length] += sound.samples[i];
  return { ...sound, samples };
}

export function toMp3(sound, loudness) {
  refuseSilent(sound);
  const gain = Math.min(gainOf(loudness) / levelOf(sound), gainOf(peakCeiling) / peakOf(sound));
  const pcm = new Int16Array(sound.samples.length);
  for (let i = 0; i < pcm.length; i++) pcm[i] = Math.round(sound.samples[i] * gain * 32767);
  const kilohertz = sound.rate / 1000;
  const format = ['-r', '-s', kilohertz, '--resample', kilohertz, '-m', sound.channels === 1 ? 'm' : 'j'];
  // Only into a file can the encoder write the header that lets a player loop without a gap.
  return withScratch((file) => {
    run('lame', ['--quiet', '--noreplaygain', ...format, '-V', 4, '-', file('sound.mp3')], bytesOf(pcm));
    return fs.readFileSync(file('sound.mp3'));
  });
}
