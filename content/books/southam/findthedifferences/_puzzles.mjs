// Reads _pictures.yaml, and gives each difference the square in which a tap finds it.
import { checkTargets, readThing, targetOf } from '../../../_parts/tableau.mjs';

export const HALF = { width: 510, height: 620 };
export const FRAME = 12;
export const APART = 630; // the game expects a difference's twin this far to the right
export const MARKER = 140;
export const SIZE = { width: APART + HALF.width + 2 * FRAME, height: HALF.height + 2 * FRAME };
/** The left half's corner on the canvas. Both halves are always seen, and clear of the buttons. */
export const CORNER = { x: 48, y: 218 };

function readPuzzle([id, { place, both, differences }]) {
  const side = (name) => differences.filter((difference) => difference[name]).map((difference) => readThing(difference[name]));
  const targets = differences.map(({ left, right }) => targetOf(readThing(left ?? right), MARKER));
  checkTargets(id, targets, { left: 0, top: 0, right: HALF.width, bottom: HALF.height });
  return { file: `${id}.png`, place, both: both.map(readThing), halves: [side('left'), side('right')], targets };
}

export const readPuzzles = (yaml) => Object.entries(yaml('_pictures.yaml')).map(readPuzzle);
