import { drawThings, figure } from '../../../_parts/tableau.mjs';
import { readPuzzles } from './_puzzles.mjs';

const icon = (thing) => `
  <svg width="260" height="260" viewBox="-65 -65 130 130">
    <part name="kit/box" width="130" height="130" radius="20" fill="#d8f1fb"/>
    <g transform="translate(0 56)">${figure({ ...thing, size: 112 })}</g>
  </svg>`;

export default ({ yaml }) =>
  Object.fromEntries(
    readPuzzles(yaml).flatMap(({ file, place, things, hidden }) => [
      [file, `<svg width="1332" height="960">${place}${drawThings(things)}</svg>`],
      ...hidden.map((thing) => [thing.icon, icon(thing)]),
    ]),
  );
