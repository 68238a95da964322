import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { plan } from '../books.js';
import { Content, projectRoot } from '../lib/content.js';

const content = new Content(path.join(projectRoot, 'content'));
const scenery = '_parts/scenery';

/** The hour at which a landscape is drawn when a page does not say. */
function defaultHour(landscape) {
  const params = content.text(`${scenery}/${landscape}.svg`).match(/params="([^"]*)"/)?.[1] ?? '';
  return params.match(/time=(\w+)/)?.[1] ?? 'day';
}

/** The landscapes that a text draws, each with its hour. Which way round one is turned does not count: a child knows
 * the place all the same. */
const placesIn = (text) =>
  [...text.matchAll(/name="scenery\/(\w+)"([^>]*)>/g)].map(
    ([, landscape, attributes]) => `${landscape}, ${attributes.match(/time="(\w+)"/)?.[1] ?? defaultHour(landscape)}`,
  );

/** Those of a game's background where it has a file of that name, else those of all its pictures. A scene of its own
 * making, on none of the landscapes, shares with nothing. */
function backgroundsOf(folder) {
  const isPicture = (source) => /\.(svg|mjs|yaml|xml)$/.test(source) && !source.endsWith('_icon.svg');
  const sources = content.list(folder).filter(isPicture);
  const backgrounds = sources.filter((source) => path.posix.basename(source).startsWith('background.'));
  return new Set((backgrounds.length ? backgrounds : sources).flatMap((source) => placesIn(content.text(source))));
}

/** Each pair of games side by side in a list that share a landscape at the same hour. */
function neighboursThatShare(games, backgrounds) {
  return games.slice(1).flatMap((game, i) => {
    const before = games[i];
    const shared = [...backgrounds(before)].filter((place) => backgrounds(game).has(place));
    return shared.length ? [`${before.id} and ${game.id} (${shared.join(', ')})`] : [];
  });
}

test('neighbouring games, on the map or in the playground, are not set in the same place at the same hour', () => {
  const books = plan(content.list(), content).filter((job) => job.inPlayground);
  assert.equal(books.length, 6);
  const backgrounds = (game) => backgroundsOf(game.folder);
  const shares = books.flatMap(({ id, onMap, inPlayground }) =>
    [['map', onMap], ['playground', inPlayground]].flatMap(([where, games]) =>
      neighboursThatShare(games, backgrounds).map((pair) => `${id}'s ${where}: ${pair}`)),
  );
  assert.deepEqual(shares, []);
});

test('a landscape counts at its hour, whichever way round, and a scene of its own shares with nothing', () => {
  const pages = {
    a: '<part name="scenery/savanna" time="sunset"/>',
    b: '<part name="scenery/savanna" time="sunset" flip="true" foreground="false">',
    c: '<part name="scenery/savanna"/>',
    d: '<part name="nature/landscape" time="sunset"/>',
  };
  const backgrounds = (game) => new Set(placesIn(pages[game.id]));
  const games = ['a', 'b', 'c', 'd', 'a'].map((id) => ({ id }));
  assert.deepEqual(neighboursThatShare(games, backgrounds), ['a and b (savanna, sunset)']);
});
