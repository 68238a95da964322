// Reads _pictures.yaml, and gives each hidden thing its icon's file and the square in which a tap finds it.
import { ALWAYS_SEEN, checkTargets, readThing, targetOf } from '../../../_parts/tableau.mjs';

// The box at the top of the screen on which the wanted things are shown, placed from the visible screen's top edge.
export const BOX = { left: 666, fromTop: 90, width: 166, height: 165 };
// That edge on the shortest screen, where the box comes lowest.
const LOWEST_TOP = 105;

// No target is smaller than the box, so all icons come out the same size and each hides the ones beneath it.
const SMALLEST_TARGET = 130;
const COVERED = [
  {
    name: 'the box',
    left: BOX.left - BOX.width / 2,
    top: 0,
    right: BOX.left + BOX.width / 2,
    bottom: Math.ceil(LOWEST_TOP + BOX.fromTop + BOX.height / 2),
  },
  // Down to their lower edge on the widest screens, whose always-seen top is at 105.
  { name: 'the progress bar', left: 250, top: 0, right: 566, bottom: 195 },
  { name: 'the control bar', left: 970, top: 0, right: 1332, bottom: 215 },
];

function readPuzzle([id, picture]) {
  const hidden = picture.hidden.map(readThing).map((thing) => ({
    ...thing,
    icon: `${id}/${thing.name}.png`,
    target: targetOf(thing, Math.max(SMALLEST_TARGET, thing.size)),
  }));
  const things = [...picture.others.map(readThing), ...hidden];
  checkTargets(id, hidden.map(({ target }) => target), ALWAYS_SEEN, COVERED);
  const twin = hidden.find(({ name }) => things.filter((thing) => thing.name === name).length > 1);
  if (twin) throw new Error(`"${id}" shows ${twin.name} twice`);
  return { file: `${id}/picture.jpg`, place: picture.place, things, hidden };
}

export const readPuzzles = (yaml) => Object.entries(yaml('_pictures.yaml')).map(readPuzzle);
