// Speaks each word of a dictionary.yaml as speech/<language>/<name>.mp3 beside it.
// It is a builder of its own so that a change to how pictures are drawn does not speak them all again.
import path from 'node:path';
import { readWords, wordLists } from './lib/wordlist.js';
import { voiceJobs } from './voices.js';

export { make } from './voices.js';

function jobsOfWord({ name, spellings }, source) {
  const texts = Object.fromEntries(Object.entries(spellings).map(([language, { spoken }]) => [language, spoken]));
  return voiceJobs({ source, folder: path.posix.join(path.posix.dirname(source), 'speech'), name, texts });
}

export const plan = (sources, content) =>
  wordLists(sources).flatMap((source) => readWords(source, content).flatMap((word) => jobsOfWord(word, source)));
