// Plays a tune in ABC notation on the General MIDI soundfont.
import fs from 'node:fs';
import { floatsOf, run, withScratch } from './audio.js';

const soundfont = '/usr/share/sounds/sf2/TimGM6mb.sf2';
const rate = 44100;

function toMidi(abc, file) {
  fs.writeFileSync(file('tune.abc'), abc);
  const { stdout } = run('abc2midi', [file('tune.abc'), '-o', file('tune.mid')]);
  const complaint = String(stdout).match(/^(Error|Warning).*/m);
  if (complaint) throw new Error(complaint[0]);
  if (!fs.existsSync(file('tune.mid'))) throw new Error('it holds no tune');
  return fs.readFileSync(file('tune.mid'));
}

/** When a track's last note ends, in ticks. abc2midi writes the status byte of every event. */
function lastNoteEnd(track) {
  let [at, tick, end] = [0, 0, 0];
  const number = (value = 0) => (track[at] & 0x80 ? number((value + (track[at++] & 0x7f)) << 7) : value + track[at++]);
  const [noteOff, programChange, channelPressure, meta] = [0x8, 0xc, 0xd, 0xf];
  while (at < track.length) {
    tick += number();
    const kind = track[at++] >> 4;
    if (kind === noteOff) end = tick;
    if (kind === meta) at++;
    const size = kind === meta ? number() : [programChange, channelPressure].includes(kind) ? 1 : 2;
    at += size;
  }
  return end;
}

/** The length of a tune of one tempo and metre, to the end of the bar in which its last note ends. */
function secondsOfBars(midi) {
  const metaEvent = (type, size) => midi.subarray(midi.indexOf(Buffer.from([0xff, type, size])) + 3);
  const secondsPerQuarter = metaEvent(0x51, 3).readUIntBE(0, 3) / 1e6;
  const [beats, beatExponent] = metaEvent(0x58, 4);
  const quartersPerBar = (4 * beats) / 2 ** beatExponent;
  let ticks = 0;
  for (let at = 14; at < midi.length; at += 8 + midi.readUInt32BE(at + 4))
    ticks = Math.max(ticks, lastNoteEnd(midi.subarray(at + 8, at + 8 + midi.readUInt32BE(at + 4))));
  const bars = Math.ceil((ticks - 1) / midi.readUInt16BE(12) / quartersPerBar);
  return bars * quartersPerBar * secondsPerQuarter;
}

/** The tune in stereo with all that rings on after it, and its length as written. */
export function playAbc(abc) {
  return withScratch((file) => {
    const midi = toMidi(abc, file);
    const room = ['room-size=0.55', 'damp=0.4', 'width=0.8', 'level=0.7'].flatMap((set) => ['-o', `synth.reverb.${set}`]);
    const output = ['-r', rate, '-T', 'raw', '-O', 'float', '-F', file('tune.raw')];
    run('fluidsynth', ['-niq', '--chorus=0', '--gain=0.4', ...room, ...output, soundfont, file('tune.mid')]);
    const samples = floatsOf(fs.readFileSync(file('tune.raw')));
    return { sound: { rate, channels: 2, samples }, seconds: secondsOfBars(midi) };
  });
}
