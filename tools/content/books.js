// Gathers the games of a continent into its book, its playground and its list of map icons.
// A book is a folder with a book.yaml; a game is a folder with a game.yaml, an _icon.svg and its scene.
import path from 'node:path';
import { runGenerator } from './generators.js';
import { ContentError, translated } from './lib/content.js';
import { expandSvg, renderPicture } from './lib/svg.js';
import { element } from './lib/template.js';
import { expandXml, translations, writeXml } from './lib/xml.js';

const { basename, dirname } = path.posix;
const mapIconSize = 116;
// Pictures are made at the size they are seen: the map shows its icons a fifth larger (kGameIconScale).
const mapIconPixels = 140;

/** One row of tiles while four fit, else two; each tile as large as its row allows. */
export function playgroundLayout(count) {
  const rows = count > 4 ? 2 : 1;
  const columns = Math.max(1, Math.ceil(count / rows));
  const pitch = Math.min(380, 1120 / columns);
  return { rows, columns, pitch, size: Math.min(rows > 1 ? 220 : 330, pitch - 20) };
}

/** A special game lies outside the books, so its game.yaml gives its `book`, its `id` and its `scene`. */
function readGame(source, content) {
  const folder = dirname(source);
  const { caption, ...game } = content.yaml(source);
  const defaults = { id: basename(folder), book: basename(dirname(folder)), listed: true };
  return { ...defaults, ...game, folder, caption: translated(caption, source, 'the caption') };
}

export function plan(sources, content) {
  const games = sources.filter((source) => basename(source) === 'game.yaml').map((source) => readGame(source, content));
  const books = sources.filter((source) => basename(source) === 'book.yaml');
  for (const { book, folder } of games)
    if (!books.includes(`books/${book}/book.yaml`)) throw new ContentError(`${folder}/game.yaml`, `no book "${book}"`);

  return books.flatMap((source) => {
    const id = basename(dirname(source));
    const { map, color } = content.yaml(source);
    const own = games.filter((game) => game.book === id);
    const onMap = map.flatMap((name) => own.filter((game) => game.id === name));
    const inPlayground = own.filter((game) => game.listed && !onMap.includes(game));
    const icon = (frame, pixels, file) => (game) => ({
      source: `${game.folder}/_icon.svg`, frame, pixels, color, file: file(game),
    });
    const tile = playgroundLayout(inPlayground.length).size;
    return [
      { source, id, games: own, onMap, inPlayground },
      ...onMap.map(icon('mapicon', mapIconPixels, (game) => `resource/worldmap/${id}icons/${game.id}.png`)),
      ...inPlayground.map(icon('playtile', tile, (game) => `${game.folder}/icon.png`)),
    ];
  });
}

export const make = (job, content) => (job.frame ? makeIcon(job, content) : makeBook(job, content));

async function makeIcon({ source, frame, pixels, color, file }, content) {
  const framed = `<part name="kit/${frame}" color="${color}"><part name="./_icon"/></part>`;
  const svg = `<svg width="${pixels}" height="${pixels}" viewBox="-130 -130 260 260">${framed}</svg>`;
  const root = expandSvg(content, source, svg);
  return { [file]: await renderPicture(root, file) };
}

/** Where a page must agree with its pictures to the unit, _scene.mjs writes the text of scene.xml. */
async function gameScene({ id, book, folder }, content) {
  const generator = `${folder}/_scene.mjs`;
  const source = content.has(generator) ? generator : `${folder}/scene.xml`;
  const text = source === generator ? await runGenerator(source, content) : content.text(source);
  return expandXml(content, source, text, { id, book });
}

function mapIcon({ id, book, scene, caption }) {
  const picture = { width: mapIconSize, height: mapIconSize, left: 0, top: 0 };
  return element('icon', { id, book, ...(scene && { scene }) }, [
    element('image', picture, [`${book}icons/${id}.png`]),
    element('text', {}, translations(caption)),
  ]);
}

async function makeBook({ source, id, games, onMap, inPlayground }, content) {
  const { title: titles, hosts = [] } = content.yaml(source);
  const title = translated(titles, source, 'the title');
  const { rows, columns, pitch, size } = playgroundLayout(inPlayground.length);
  const playground = `<part name="page/playground" rows="${rows}" columns="${columns}" pitch="${pitch}" size="${size}"/>`;
  const scenes = [expandXml(content, source, playground, { book: id, title, hosts, games: inPlayground })];
  for (const game of games.filter(({ scene }) => !scene)) scenes.push(await gameScene(game, content));
  const book = element('book', { id }, [
    element('author', {}, ['QuillFox']),
    ...['title', 'description', 'collection'].map((name) => element(name, {}, translations(title))),
    element('scenes', {}, scenes),
  ]);
  return {
    [`books/${id}/scenes.xml`]: writeXml(book),
    [`resource/worldmap/${id}icons/icons.xml`]: writeXml(element('layer', {}, onMap.map(mapIcon))),
  };
}
