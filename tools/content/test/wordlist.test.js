import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { Content, languages, projectRoot } from '../lib/content.js';
import { checkWords, readWords } from '../lib/wordlist.js';

const source = 'books/common/dictionary.yaml';
const content = new Content(path.join(projectRoot, 'content'));
const check = (list) => checkWords(readWords(source, { yaml: () => list }), source);

test('a word that the games could not use is refused', () => {
  const cases = [
    ['de', 'Ku-chen', /plain capitals/],
    ['de', 'FUẞ', /plain capitals/],
    ['es', 'O-SO PAR-DO', /plain capitals/],
    ['de', 'SCHILD-KRÖ-TE', /more than 10/],
    ['it', 'S-TEL-LE', /without a vowel/],
    ['ru', 'ЗАЯЦ', /two vowels/],
    ['pt', 'GA-TO', /in pt, "GATO" stands twice/],
  ];
  for (const [language, spelling, fault] of cases) {
    const list = content.yaml(source);
    list.things.pear[languages.indexOf(language)] = spelling;
    assert.throws(() => check(list), fault);
  }
  assert.throws(() => check({ animals: content.yaml(source).animals }), /fewer than 80 words/);
});

test('an animal has the same name in the dictionary as on its card', () => {
  const { cards } = content.yaml('resource/album/cards.yaml');
  const plain = (name) => name.toLowerCase().replace('-', ' ');
  for (const { name, spellings } of readWords(source, content).filter(({ isAnimal }) => isAnimal))
    for (const language of languages) assert.equal(plain(spellings[language].spoken), plain(cards[name][language][0]));
});
