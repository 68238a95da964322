// name.abc, a tune of whole bars in one tempo and metre, makes name.mp3: a loop in stereo, quieter than any voice.
import { playAbc } from './lib/abc.js';
import { folded, loudnessOf, toMp3 } from './lib/audio.js';

export const plan = (sources) => sources.filter((source) => source.endsWith('.abc')).map((source) => ({ source }));

export function make({ source }, content) {
  const { sound, seconds } = playAbc(content.text(source));
  return { [source.replace(/abc$/, 'mp3')]: toMp3(folded(sound, seconds), loudnessOf.music) };
}
