// The bones of a rig: the usual ones find their own parents, and regions become polygons.
const ON_HEAD = /^(ear|eye|mouth|jaw|beak|trunk|horn|nose|brow|mane)/;
const OVAL_CORNERS = 32;

export const hangsOnHead = (name) => ON_HEAD.test(name);

/** A bone with a region and no cut has no picture of its own: it bends the pictures of its `carrier`. */
export const bends = (bone) => Boolean(bone.region) && !bone.cut;

export function carrier(bone, bones) {
  if (bends(bone) || bone.name === 'root')
    return bone.parent ? carrier(bone.parent, bones) : (bones.get('body') ?? bone);
  return bone;
}

export function oval(x, y, rx, ry = rx) {
  return Array.from({ length: OVAL_CORNERS }, (_, i) => {
    const angle = (2 * Math.PI * i) / OVAL_CORNERS;
    return [x + rx * Math.cos(angle), y + ry * Math.sin(angle)];
  });
}

export function contains(polygon, x, y) {
  let inside = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
    const [ax, ay] = polygon[i],
      [bx, by] = polygon[j];
    if (ay > y !== by > y && x < ax + ((y - ay) * (bx - ax)) / (by - ay)) inside = !inside;
  }
  return inside;
}

export function checkKeys(record, known, where) {
  const unknown = Object.keys(record).find((key) => !known.includes(key));
  if (unknown) throw new Error(`${where}: "${unknown}" is not one of ${known.join(', ')}`);
}

export function readPoint(value, where) {
  if (value?.length !== 2 || !value.every?.(Number.isFinite)) throw new Error(`${where}: expected [x, y]`);
  return value;
}

function readRegion(text, where) {
  const numbers = (String(text).match(/-?[\d.]+/g) ?? []).map(Number);
  const [a, b, c, d] = numbers;
  if (/^box/.test(text) && numbers.length === 4)
    return [
      [a, b],
      [c, b],
      [c, d],
      [a, d],
    ];
  if (/^oval/.test(text) && [3, 4].includes(numbers.length)) return oval(a, b, c, d);
  if (numbers.length < 6 || numbers.length % 2) throw new Error(`${where}: cannot read the region "${text}"`);
  return numbers.flatMap((x, i) => (i % 2 ? [] : [[x, numbers[i + 1]]]));
}

function usualParent(name, declared) {
  if (name === 'body' || name.startsWith('leg') || !declared.body) return 'root';
  if (hangsOnHead(name) && declared.head) return 'head';
  return name === 'head' && declared.neck ? 'neck' : 'body';
}

/** By name, parents before their children. */
export function readBones(declared, origin) {
  const bones = new Map([['root', { name: 'root', index: 0, at: origin, gain: 1, parts: [] }]]);
  const add = (name, below = []) => {
    if (bones.has(name)) return bones.get(name);
    if (!declared[name]) throw new Error(`there is no bone "${name}"`);
    if (below.includes(name)) throw new Error(`bone "${name}" is its own ancestor`);
    const where = `bone "${name}"`;
    const source = Array.isArray(declared[name]) ? { at: declared[name] } : declared[name];
    checkKeys(source, ['at', 'parent', 'parts', 'region', 'soft', 'cut', 'gain'], where);
    if (source.cut && !(source.region && ['back', 'front'].includes(source.cut)))
      throw new Error(`${where}: a cut is "back" or "front", and needs a region`);
    const parent = add(source.parent ?? usualParent(name, declared), [...below, name]);
    const region = source.region && readRegion(source.region, where);
    const at = readPoint(source.at, where);
    bones.set(name, { gain: 1, parts: [], ...source, name, index: bones.size, at, parent, region });
    return bones.get(name);
  };
  Object.keys(declared).forEach((name) => add(name));
  return bones;
}
