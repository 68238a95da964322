// The busy pictures of the search games: a place, and a list of the things that stand in it.
//
// A thing is written [name, x, y, size, ...extras] and placed by its foot. Its name is a stock picture's, "animal/<card id>",
// or a part's, whose size is its scale. The extras are "flip", "aloft" (it flies or perches), "afloat" (it lies in water)
// and attributes such as `rotate: 20`.

const SUNK = 0.16; // how much of a floating thing is under water

/** The same on every screen: the canvas less its cropped edges and the row of bars at the top. */
export const ALWAYS_SEEN = { left: 30, top: 200, right: 1302, bottom: 855 };

export function readThing([name, x, y, size, ...extras]) {
  const settings = extras.map((extra) => (typeof extra === 'string' ? { [extra]: true } : extra));
  const { aloft = false, afloat = false, ...attributes } = Object.assign({}, ...settings);
  const kind = name.startsWith('animal/') ? 'animal' : name.includes('/') ? 'part' : 'stock';
  return { kind, name: name.replace('animal/', ''), x, y, size, aloft, afloat, attributes };
}

/** The thing alone, with its foot on the origin. Unless it is a part, it keeps within a square of its size. */
export function figure({ kind, name, size, attributes }) {
  const sizing = { stock: { size, anchor: 'bottom' }, animal: { size, width: size }, part: { scale: size } }[kind];
  const written = Object.entries({ name, ...sizing, ...attributes }).map(([key, value]) => `${key}="${value}"`);
  return `<${kind} ${written.join(' ')}/>`;
}

function inItsPlace(thing) {
  const { kind, size, aloft, afloat } = thing;
  if (afloat) return `<part name="nature/afloat" y="${-SUNK * size}" size="${size}"><g transform="translate(0 ${SUNK * size})">${figure(thing)}</g></part>`;
  const shadow = aloft || kind === 'part' ? '' : `<part name="kit/shadow" y="${-0.04 * size}" width="${0.95 * size}"/>`;
  return shadow + figure(thing);
}

/** What stands lower in the picture is nearer, and covers the rest; what flies or perches covers all. */
export const drawThings = (things) =>
  [...things]
    .sort((a, b) => a.aloft - b.aloft || a.y - b.y)
    .map((thing) => `<g transform="translate(${thing.x} ${thing.y})">${inItsPlace(thing)}</g>`)
    .join('');

/** The square in which a tap finds the thing. */
export function targetOf({ name, x, y: foot, size }, side) {
  const y = Math.round(foot - size / 2);
  return { name, x, y, side, left: x - side / 2, top: y - side / 2, right: x + side / 2, bottom: y + side / 2 };
}

/** Throws unless each target lies within the bounds, clear of the others and of the covered rectangles. */
export function checkTargets(picture, targets, bounds, covered = []) {
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const isWithin = (a) => a.left >= bounds.left && a.right <= bounds.right && a.top >= bounds.top && a.bottom <= bounds.bottom;
  const faults = targets.flatMap((target, i) => [
    ...(isWithin(target) ? [] : [`${target.name} is out of bounds`]),
    ...[...targets.slice(i + 1), ...covered].filter((other) => overlap(target, other)).map((other) => `${target.name} overlaps ${other.name}`),
  ]);
  if (faults.length) throw new Error(`in "${picture}", ${faults.join(', ')}`);
}
