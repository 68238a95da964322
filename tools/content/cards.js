// cards.yaml makes the card catalogue cards.xml, and speaks each card's fact. Its name is a word of the dictionary.
import { ContentError, languages, translated } from './lib/content.js';
import { element } from './lib/template.js';
import { translations, writeXml } from './lib/xml.js';
import { make as speak, voiceJobs } from './voices.js';

const inEachLanguage = (card, wording) =>
  Object.fromEntries(languages.filter((language) => card[language]).map((language) => [language, wording(...card[language])]));

export const plan = (sources, content) =>
  sources
    .filter((source) => source.endsWith('/cards.yaml'))
    .flatMap((source) => [
      { source },
      ...Object.entries(content.yaml(source).cards).flatMap(([name, card]) => {
        const texts = inEachLanguage(card, (_, fact) => fact);
        return voiceJobs({ source, folder: 'books/common/speech', name: `${name}_fact`, texts });
      }),
    ]);

function attributesOf(id, { book, game, scene, type, habitat, scale }) {
  const all = {
    id,
    bookid: book,
    gameid: game,
    scene: scene && `specialgames.${scene}`,
    type,
    cardbg: `${book ?? 'extra'}card`,
    habitat,
    scale,
  };
  return Object.fromEntries(Object.entries(all).filter(([, value]) => value !== undefined));
}

function catalogue(source, content) {
  const { didyouknow, feeding, taxonomy, cards } = content.yaml(source);
  const text = (tag, texts, owner) => {
    if (!texts) throw new ContentError(source, `${owner} has no known ${tag}`);
    return element(tag, {}, translations(translated(texts, source, `the ${tag} of ${owner}`)));
  };
  const entry = ([id, card]) =>
    element('card', attributesOf(id, card.about), [
      text('animalname', inEachLanguage(card, (animal) => animal), id),
      text('description', inEachLanguage(card, (_, fact) => fact), id),
      text('feeding', feeding[card.about.feeding], id),
      text('taxonomy', taxonomy[card.about.taxonomy], id),
    ]);
  const headings = element('translations', {}, [text('didyouknow', didyouknow, 'the catalogue')]);
  return writeXml(element('tradingcards', {}, [headings, ...Object.entries(cards).map(entry)]));
}

export const make = (job, content) =>
  job.stem ? speak(job, content) : { [job.source.replace(/yaml$/, 'xml')]: catalogue(job.source, content) };
