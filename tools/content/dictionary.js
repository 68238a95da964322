// dictionary.yaml, a line a word, makes syllabicdiccionary.json beside it, and for each word its picture in objects/
// and its square icon in icons/.
import path from 'node:path';
import { languages } from './lib/content.js';
import { helpers } from './lib/helpers.js';
import { expandSvg, renderPicture } from './lib/svg.js';
import { checkWords, readWords, wordLists } from './lib/wordlist.js';

const { dirname, join } = path.posix;

const PICTURE = { width: 200, height: 150 };
const PIXELS_A_UNIT = 2;
const ICON_GROUNDS = ['blue', 'green', 'violet'].map((name) => helpers.lighter(helpers[name], 0.72));
const SKELETON_SCALE = 0.1;

function baseRecord({ name, isAnimal, spellings, traits: { flies = false, swims = false, mirrored, size = 1 } }) {
  const spine = [name, mirrored ? -SKELETON_SCALE : SKELETON_SCALE];
  return {
    syllables: spellings.en.syllables,
    image: [`${name}.png`, PICTURE.width, PICTURE.height],
    audiofile: [`${name}.mp3`],
    speechfile: `${name}.mp3`,
    ...(isAnimal && { spine, flies, swims, scalecorrection: size }),
  };
}

function sections(words) {
  const section = (recordOf) => Object.fromEntries(words.map((word) => [word.key, recordOf(word)]));
  const translation = ({ text, syllables }) => text && { translation: text, syllables };
  const translated = languages.map((language) => [language, section((word) => translation(word.spellings[language]))]);
  return { base: section(baseRecord), ...Object.fromEntries(translated) };
}

export const plan = (sources, content) =>
  wordLists(sources).flatMap((source) => {
    const words = readWords(source, content);
    checkWords(words, source);
    return [{ source }, ...words.map(({ name, picture, isAnimal }) => ({ source, name, picture, isAnimal }))];
  });

const makeList = ({ source }, content) => ({
  [join(dirname(source), 'syllabicdiccionary.json')]: JSON.stringify(sections(readWords(source, content))),
});

async function makePictures({ source, name, picture, isAnimal }, content) {
  const figure = (width, height) =>
    isAnimal
      ? `<animal name="${picture}" y="${height / 2}" size="${height}" width="${width}"/>`
      : `<stock name="${picture}" size="${height}"/>`;
  const render = ({ width, height }, markup) => {
    const size = `width="${width * PIXELS_A_UNIT}" height="${height * PIXELS_A_UNIT}"`;
    const svg = `<svg ${size} viewBox="${-width / 2} ${-height / 2} ${width} ${height}">${markup}</svg>`;
    return renderPicture(expandSvg(content, source, svg), `${name}.png`);
  };
  // Games mask icons round, so the figure keeps clear of the corners.
  const ground = `<rect x="-64" y="-64" width="128" height="128" rx="24" fill="${ICON_GROUNDS[name.length % ICON_GROUNDS.length]}"/>`;
  return {
    [join(dirname(source), 'objects', `${name}.png`)]: await render(PICTURE, figure(PICTURE.width - 6, PICTURE.height - 6)),
    [join(dirname(source), 'icons', `${name}.png`)]: await render({ width: 128, height: 128 }, ground + figure(104, 92)),
  };
}

export const make = (job, content) => (job.picture ? makePictures : makeList)(job, content);
