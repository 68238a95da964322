// speech.yaml holds spoken lines by name, each in the six languages, and makes speech/<language>/<name>.mp3.
import path from 'node:path';
import { loudnessOf, mixed, refuseClipped, run, secondsIn, sox, toMp3, trimmed, withScratch } from './lib/audio.js';
import { languages, translated } from './lib/content.js';

const recordingTypes = ['wav', 'flac', 'ogg', 'mp3'];
const espeakVoices = { es: 'es', pt: 'pt-br', it: 'it', de: 'de', ru: 'ru' };
const pause = { before: 0.03, after: 0.12 };

// Both voices are evened out, so that every syllable carries over the music. Flite is muffled, and espeak buzzes.
const evenOut = 'compand 0.004,0.08 6:-70,-70,-42,-34,-12,-20 0 -20 0.004';
const fliteTone = `gain -12 highpass 110 bass -4 300 treble 7 2200 ${evenOut}`;
const espeakTone = `gain -9 highpass 110 equalizer 260 1q 2 treble -4 4500 lowpass 7500 ${evenOut}`;

/** The jobs that speak one line, { en, es, ... }, as <folder>/<language>/<name>.mp3, for at least `least` seconds. */
export function voiceJobs({ source, folder, name, texts, least = 0 }) {
  const all = translated(texts, source, `the line "${name}"`);
  return languages.map((language) => {
    const stem = path.posix.join(folder, language, name);
    return { source, stem, language, text: all[language], least };
  });
}

function jobsOfList(source, content) {
  const { _defaults, ...lines } = content.yaml(source);
  return Object.entries(lines).flatMap(([name, line]) => {
    const { folder = 'speech', least, ...texts } = { ..._defaults, ...line };
    const home = folder.startsWith('/') ? '.' : path.posix.dirname(source);
    return voiceJobs({ source, folder: path.posix.join(home, folder), name, texts, least });
  });
}

export const plan = (sources, content) =>
  sources.filter((source) => /(^|\/)speech\.yaml$/.test(source)).flatMap((source) => jobsOfList(source, content));

function speakEnglish(text) {
  const plain = text.replace(/[‘’]/g, "'").replace(/[…–—]/g, ', ').normalize('NFD').replace(/[^ -~\n]/g, '');
  const manner = ['duration_stretch=1.14', 'int_f0_target_mean=190', 'int_f0_target_stddev=30'];
  return withScratch((file) => {
    run('flite', ['-voice', 'slt', ...manner.flatMap((set) => ['--setf', set]), '-t', plain, '-o', file('line.wav')]);
    return sox([file('line.wav')], fliteTone, { rate: 16000 });
  });
}

function speakOther(text, language) {
  const manner = ['-s', 138, '-p', 52, '-a', 70];
  const { stdout } = run('espeak-ng', ['-v', `${espeakVoices[language]}+Annie`, ...manner, '-b', 1, '--stdout'], text);
  return sox(['-t', 'wav', '-'], espeakTone, { rate: 22050, bytes: stdout });
}

function recorded(stem, content) {
  const type = recordingTypes.find((type) => content.has(`${stem}.${type}`));
  if (!type) return undefined;
  const sound = sox(['-t', type, '-'], '', { rate: 44100, bytes: content.bytes(`${stem}.${type}`) });
  refuseClipped(sound);
  return sound;
}

export function make({ stem, language, text, least }, content) {
  try {
    const line = trimmed(recorded(stem, content) ?? (language === 'en' ? speakEnglish(text) : speakOther(text, language)));
    const seconds = Math.max(least, pause.before + secondsIn(line) + pause.after);
    return { [`${stem}.mp3`]: toMp3(mixed([[line, pause.before]], seconds), loudnessOf.voice) };
  } catch (error) {
    throw new Error(`${stem}: ${error.message}`);
  }
}
