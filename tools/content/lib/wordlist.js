// Reads a dictionary.yaml, and checks that the word games can use what it holds.
import { ContentError, languages } from './content.js';

const LONGEST_WORD = 10;
const VOWELS = /[AEIOUYАЕИОУЫЭЮЯ]/u;

/** What the games need of every language: so many words, of such a kind. */
const STOCK = [
  [80, 'words', () => true],
  [24, 'words of up to 6 letters', ({ text }) => text.length <= 6],
  [14, 'two-syllable words of up to 6 letters', ({ text, syllables }) => text.length <= 6 && syllables.length === 2],
  [20, 'words of two or three syllables', ({ syllables }) => [2, 3].includes(syllables.length)],
];

function readSpelling(spelling) {
  if (spelling?.say) return { spoken: spelling.say };
  const syllables = String(spelling ?? '').split('-');
  const text = syllables.join('');
  return { text, syllables, spoken: text.toLowerCase() };
}

function readWord(picture, line, isAnimal) {
  const spellings = Object.fromEntries(languages.map((language, i) => [language, readSpelling(line[i])]));
  const { key = spellings.en.text, ...traits } = line[languages.length] ?? {};
  return { key, name: isAnimal ? picture : key.toLowerCase(), picture, isAnimal, spellings, traits };
}

export function readWords(source, content) {
  const { animals = {}, things = {} } = content.yaml(source);
  return [
    ...Object.entries(animals).map(([id, line]) => readWord(id, line, true)),
    ...Object.entries(things).map(([picture, line]) => readWord(picture, line, false)),
  ];
}

function faultOf({ text, syllables }, language) {
  const vowelsIn = (syllable) => [...syllable.replaceAll('Й', '').normalize('NFD')].filter((c) => VOWELS.test(c)).length;
  if (!/^\p{Lu}+$/u.test(text) || text.includes('ẞ')) return 'is not one word in plain capitals';
  if (text.length > LONGEST_WORD) return `has more than ${LONGEST_WORD} letters`;
  if (syllables.some((syllable) => vowelsIn(syllable) === 0)) return 'has a syllable without a vowel';
  if (language === 'ru' && syllables.some((syllable) => vowelsIn(syllable) > 1)) return 'has two vowels in a syllable';
}

const repeated = (list) => list.find((item, i) => list.indexOf(item) !== i);

function faultsIn(words, language) {
  const written = words.map(({ spellings }) => spellings[language]).filter(({ syllables }) => syllables);
  const twice = repeated(written.map(({ text }) => text));
  return [
    ...written.map((word) => faultOf(word, language) && `"${word.text}" ${faultOf(word, language)}`),
    twice && `"${twice}" stands twice`,
    ...STOCK.map(([least, kind, fits]) => written.filter(fits).length < least && `there are fewer than ${least} ${kind}`),
  ].flatMap((fault) => (fault ? `in ${language}, ${fault}` : []));
}

export function checkWords(words, source) {
  const faults = languages.flatMap((language) => faultsIn(words, language));
  const twice = repeated(words.map(({ key }) => key));
  if (twice) faults.push(`the key ${twice} stands twice`);
  if (faults.length) throw new ContentError(source, faults.join('; '));
}

export const wordLists = (sources) => sources.filter((source) => /(^|\/)dictionary\.yaml$/.test(source));
