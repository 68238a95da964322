// Turns a picture into triangles, and works out how strongly each bone pulls on each corner.
import { bends, carrier, contains } from './bones.js';

const PROBE = 3; // pixels between the points at which a region's depth is measured
const NEIGHBOURS = [-1, 0, 1].flatMap((dx) => [-1, 0, 1].map((dy) => [dx, dy])).filter(([dx, dy]) => dx || dy);

const smooth = (t) => (t >= 1 ? 1 : t * t * (3 - 2 * t));

/**
 * How far each point of the pictures lies inside a bone's region. The way is measured through the figure,
 * so a region starts to bend only where it crosses the figure and may be drawn loosely elsewhere.
 */
function measureDepths(bone, pictures, frame) {
  const probes = new Map();
  const key = (x, y) => y * 2 * frame.width + x;
  for (let y = 0; y < frame.height; y += PROBE)
    for (let x = 0; x < frame.width; x += PROBE)
      if (pictures.some(({ bitmap }) => bitmap.isSolid(x, y)))
        probes.set(key(x, y), { x, y, depth: contains(bone.region, ...frame.toDrawing(x, y)) ? Infinity : 0 });

  const queue = [...probes.values()].filter(({ depth }) => depth === 0);
  if (queue.length === probes.size) throw new Error(`bone "${bone.name}": its region misses the picture`);
  for (const probe of queue)
    for (const [dx, dy] of NEIGHBOURS) {
      const next = probes.get(key(probe.x + dx * PROBE, probe.y + dy * PROBE));
      if (!next?.depth) continue;
      const depth = probe.depth + (Math.hypot(dx, dy) * PROBE) / frame.scale;
      if (depth >= next.depth) continue;
      next.depth = depth;
      queue.push(next);
    }
  return [...probes.values()];
}

function nearest(probes, x, y) {
  let best,
    least = Infinity;
  for (const probe of probes) {
    const distance = (probe.x - x) ** 2 + (probe.y - y) ** 2;
    if (distance < least) [best, least] = [probe, distance];
  }
  return best;
}

/** Gives `bone` its share and leaves the rest to the bones that pulled before. */
function share(weights, bone, amount) {
  return [...weights.map(([other, weight]) => [other, weight * (1 - amount)]), [bone, amount]];
}

export class Weights {
  constructor({ frame, pictures }, bones) {
    Object.assign(this, { frame, bones });
    this.benders = [...bones.values()].filter(bends).map((bone) => {
      const base = carrier(bone, bones);
      return {
        bone,
        base,
        probes: measureDepths(
          bone,
          pictures.filter((picture) => picture.bone === base),
          frame,
        ),
      };
    });
  }

  isRigid(bone) {
    return bends(bone) || !(bone.soft || this.benders.some(({ base }) => base === bone));
  }

  /** Pairs of bone and weight, for a pixel of a picture that hangs on `bone`. */
  at(bone, x, y) {
    let weights = [[bone, 1]];
    if (this.isRigid(bone)) return weights;
    if (bone.soft) {
      const [drawnX, drawnY] = this.frame.toDrawing(x, y);
      const joint = bone.cut
        ? this.at(carrier(bone.parent, this.bones), ...this.frame.toPixel(...bone.at))
        : [[bone.parent, 1]];
      weights = share(joint, bone, smooth(Math.hypot(drawnX - bone.at[0], drawnY - bone.at[1]) / bone.soft));
    }
    for (const { bone: bender, base, probes } of this.benders)
      if (base === bone) weights = share(weights, bender, smooth(nearest(probes, x, y).depth / bender.soft));
    return weights.filter(([, weight]) => weight > 0.002);
  }
}

/** A grid over `box` with cells of `cell` pixels, less the cells that are empty. Corners are in pixels. */
export function gridMesh(bitmap, box, cell) {
  const corners = new Map();
  const corner = (x, y) => {
    if (!corners.has(`${x},${y}`)) corners.set(`${x},${y}`, { x, y, index: corners.size });
    return corners.get(`${x},${y}`).index;
  };
  const triangles = [];
  for (let top = box.top; top < box.bottom; top += cell)
    for (let left = box.left; left < box.right; left += cell) {
      const right = Math.min(left + cell, box.right),
        bottom = Math.min(top + cell, box.bottom);
      if (!bitmap.bounds({ left: left - 1, top: top - 1, right: right + 1, bottom: bottom + 1 })) continue;
      const [a, b, c, d] = [corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)];
      triangles.push(a, b, c, a, c, d);
    }
  return { corners: [...corners.values()], triangles };
}
