import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { levelOf, peakOf, run, secondsIn, sox, withScratch, words } from '../lib/audio.js';
import { Content, languages } from '../lib/content.js';
import * as music from '../music.js';
import * as sounds from '../sounds.js';
import * as voices from '../voices.js';

/** The files that a builder makes of these sources. */
const build = (builder, sources) =>
  withScratch((file) => {
    for (const [name, bytes] of Object.entries(sources)) {
      fs.mkdirSync(path.dirname(file(name)), { recursive: true });
      fs.writeFileSync(file(name), bytes);
    }
    const content = new Content(file('.'));
    return Object.assign({}, ...builder.plan(content.list(), content).map((job) => builder.make(job, content)));
  });

const heard = (mp3) =>
  withScratch((file) => {
    fs.writeFileSync(file('sound.mp3'), mp3);
    run('lame', ['--quiet', '--decode', file('sound.mp3'), file('sound.wav')]);
    return sox([file('sound.wav')], '', { rate: 44100 });
  });

const wave = (effects) => run('sox', words(`-D -n -r 44100 -b 16 -t wav - ${effects}`)).stdout;
const near = (value, wanted, margin) => assert.ok(Math.abs(value - wanted) <= margin, `${value} is not near ${wanted}`);

const hello = 'en: Hello!, es: ¡Hola!, pt: Olá!, it: Ciao!, de: Hallo!, ru: Привет!';
const speech = { 'speech.yaml': `hi: {${hello}}` };
const tune = (bars) => ({ 'tune.abc': `X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 11\n${bars}\n` });
const effect = (recipe) => ({ 'sounds.yaml': `ping: ${recipe}` });

test('a line is spoken in every language, the same each time, well above the music and unclipped with it', () => {
  const made = build(voices, speech);
  assert.deepEqual(Object.keys(made), languages.map((language) => `speech/${language}/hi.mp3`));
  assert.deepEqual(build(voices, speech), made);
  const background = heard(build(music, tune('CEG | c3 |'))['tune.mp3']);
  for (const voice of Object.values(made).map(heard)) {
    assert.ok(levelOf(voice) > 3 * levelOf(background));
    assert.ok(peakOf(voice) + peakOf(background) < 1);
  }
});

test('a line can lie elsewhere and be padded, and a recording takes its place', () => {
  const made = build(voices, {
    'a/speech.yaml': `_defaults: {folder: .}\nhi: {${hello}}\nlong: {${hello}, least: 3, folder: /b}`,
    'a/de/hi.wav': wave('synth 2 sine 300 gain -6 pad 1 1'),
  });
  near(secondsIn(heard(made['b/ru/long.mp3'])), 3, 0.01);
  near(secondsIn(heard(made['a/de/hi.mp3'])), 2.15, 0.05);
});

test('a tune loops at the end of its last bar, with its tail over its start', () => {
  const loop = heard(build(music, tune('zEG | ccz |'))['tune.mp3']);
  assert.equal(secondsIn(loop), 4);
  const ringing = heard(build(music, tune('zEG | zzc |'))['tune.mp3']);
  assert.ok(peakOf({ samples: ringing.samples.subarray(0, 2000) }) > peakOf(ringing) / 10);
});

test('an effect is as long as its recipe says', () => {
  for (const [recipe, seconds] of [
    ['{synth: 0.2 sine 400, shape: flat, at: [0.5, 1]}', 0.7],
    ['{instrument: strings, notes: c16, longest: 0.6}', 0.6],
    ['{synth: 2.25 pinknoise, shape: flat, loop: true}', 2],
    ['{notes: ceg, loop: 1.5}', 1.5],
  ])
    near(secondsIn(heard(build(sounds, effect(recipe))['ping.mp3'])), seconds, 0.02);
});

test('a silent, clipped or mistaken sound is refused by name', () => {
  for (const [builder, sources, message] of [
    [voices, { 'speech.yaml': 'hi: {en: Hello, es: Hola}' }, /"hi" has no translation in pt, it, de, ru/],
    [voices, { ...speech, 'speech/en/hi.wav': wave('trim 0 1') }, /en\/hi: it is silent/],
    [voices, { ...speech, 'speech/en/hi.wav': wave('synth 1 sine 200 gain 6') }, /en\/hi: it is clipped/],
    [sounds, effect('{notes: z4}'), /ping: it is silent/],
    [sounds, effect('{synth: 1 sine 400, effects: gain 30}'), /ping: it is clipped/],
    [sounds, effect('{synth: 1 sine 400, shap: flat}'), /ping: unknown key shap/],
    [sounds, effect('{notes: c, instrument: kazoo}'), /ping: unknown instrument kazoo/],
    [sounds, effect('{recording: animals/unicorn}'), /ping: .*unicorn/],
    [music, tune('CEG | CEGG | C3 |'), /has 4 time units/],
  ])
    assert.throws(() => build(builder, sources), message);
});
