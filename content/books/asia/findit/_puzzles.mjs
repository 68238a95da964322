// Reads _pictures.yaml, and gives each hidden thing its icon's file and the square in which a tap finds it.
import { ALWAYS_SEEN, checkTargets, readThing, targetOf } from '../../../_parts/tableau.mjs';

// No target is smaller than the box, so all icons come out the same size and each hides the ones beneath it.
const SMALLEST_TARGET = 130;
const COVERED = [
  { name: 'the box', left: 583, top: 0, right: 749, bottom: 280 },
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
