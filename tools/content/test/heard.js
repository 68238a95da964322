// What the sound tests listen to: a folder's sounds, made as the content build makes them and decoded as the app
// hears them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { run, sox, withScratch } from '../lib/audio.js';
import { Content } from '../lib/content.js';
import * as sounds from '../sounds.js';

const root = path.resolve(import.meta.dirname, '../../../content');

/** Each sound of a folder's sounds.yaml, under its name without ".mp3", as samples at `rate`. */
export const soundsHeard = (folder, rate) =>
  withScratch((file) => {
    fs.copyFileSync(path.join(root, folder, 'sounds.yaml'), file('sounds.yaml'));
    const content = new Content(file('.'));
    const made = Object.assign({}, ...sounds.plan(content.list(), content).map((job) => sounds.make(job, content)));
    return Object.fromEntries(
      Object.entries(made).map(([name, mp3]) => {
        fs.writeFileSync(file('sound.mp3'), mp3);
        assert.ok(fs.statSync(file('sound.mp3')).size > 1000, `${name} was not written`);
        run('lame', ['--quiet', '--decode', file('sound.mp3'), file('sound.wav')]);
        return [name.replace('.mp3', ''), sox([file('sound.wav')], '', { rate })];
      }),
    );
  });
