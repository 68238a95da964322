// What the page, its pictures and the player agree on: the dictionary's things that are thrown, each drawn once and
// named in every language as the dictionary spells it.
export const THINGS = [
  'red-apple', 'banana', 'pear', 'strawberry', 'pineapple', 'carrot', 'soccer-ball', 'balloon', 'drum', 'guitar',
  'automobile', 'sailboat', 'rocket', 'crown', 'umbrella', 'key',
];
export const SIZE = 190;
// The seal that watches from the ice, by its feet.
export const SEAL = { x: 1120, y: 835, scale: 0.07 };
export const LANGUAGES = ['en', 'es', 'pt', 'it', 'de', 'ru'];

/** The dictionary's spellings of a thing by language, and the name of its files. */
export function spellingsOf(dictionary, thing) {
  const line = dictionary.things[thing];
  if (!line) throw new Error(`the dictionary has no ${thing}`);
  const written = (spelling) => (spelling?.say ?? String(spelling).replaceAll('-', '')).toLowerCase();
  const words = Object.fromEntries(LANGUAGES.map((language, i) => [language, written(line[i])]));
  const key = line[LANGUAGES.length]?.key ?? String(line[0]).replaceAll('-', '');
  return { words, name: key.toLowerCase() };
}
