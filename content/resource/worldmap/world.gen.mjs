// Paints the world from _geography.yaml and cuts it into the map's twelve tiles. The layers of pollution
// that must follow a coast come from here too.
import { along, coasts, distance, encloses, height, places, rounded, width } from './_shapes.mjs';

const tileSize = 1024;
const spriteReach = 100;
const maskScale = 0.25;

const svg = ([left, top, across, down], body, scale = 1) =>
  `<svg width="${Math.round(across * scale)}" height="${Math.round(down * scale)}" viewBox="${left} ${top} ${across} ${down}">${body}</svg>`;
const glyph = (name, at, size = 1) => ({ name, at, svg: `<use href="#${name}" transform="translate(${at}) scale(${size})"/>` });

/** Draws the sprites that reach into a box, the far ones first. */
function drawSprites(sprites, [left, top, across, down]) {
  const reaches = (value, from, length) => value > from - spriteReach && value < from + length + spriteReach;
  const seen = sprites.filter(({ at: [x, y] }) => reaches(x, left, across) && reaches(y, top, down));
  const names = new Set(seen.flatMap(({ name }) => name ?? []));
  const glyphs = [...names].map((name) => `<g id="${name}"><part name="./_glyph" of="${name}"/></g>`);
  return `<defs>${glyphs.join('')}</defs>${seen.sort((a, b) => a.at[1] - b.at[1]).map((sprite) => sprite.svg).join('')}`;
}

function figure(entry, beneath) {
  const [name, place, size, flip] = entry.split(' ');
  const [[x, y]] = places(place);
  const picture = `<g transform="translate(${x} ${y}) scale(${size / 100})">${beneath}<stock name="${name}" size="100" flip="${!!flip}"/></g>`;
  return { at: [x, y + size * 0.2], room: size * 0.55 + 18, svg: picture };
}

class World {
  constructor(geography, rings, { rasterize, seededRandom }) {
    this.geography = geography;
    this.rings = rings;
    this.random = seededRandom(7);
    this.regions = geography.regions.map((region) => ({ ...region, ring: this.wavy(region.outline) }));
    this.rivers = geography.rivers.map(places);
    const whole = [0, 0, width, height];
    const { pixels, width: pitch } = rasterize(svg(whole, `<path d="${this.coast(whole)}" fill-rule="evenodd"/>`), maskScale);
    this.isLand = ([x, y]) => pixels[4 * (Math.floor(y * maskScale) * pitch + Math.floor(x * maskScale)) + 3] > 127;
  }

  wavy(outline) {
    return along(places(outline), 60, true).map((point) => point.map((value) => value + this.random(-13, 13)));
  }

  /** The path of the land in and near a box. */
  coast([left, top, across, down], draw = (ring) => rounded(ring, 12)) {
    const isNear = ([x, y]) => Math.abs(x - left - across / 2) < across / 2 + 300 && Math.abs(y - top - down / 2) < down / 2 + 300;
    return this.rings.filter((ring) => ring.some(isNear)).map(draw).join('');
  }

  /** The coast left open, or a stroke wider than an island would have holes. */
  strand(box, move = (point) => point) {
    return this.coast(box, (ring) => `M${[...ring, ring[0]].map(move).join(' ')}`);
  }

  /** Loosely even spots that have only land, or only sea, within `margin`. */
  spots(spacing, onLand, margin) {
    const spots = [];
    for (let row = 0; row * spacing * 0.85 < height; row++)
      for (let x = (row % 2) * (spacing / 2); x < width; x += spacing)
        spots.push([x, row * spacing * 0.85].map((value) => Math.round(value + this.random(-0.25, 0.25) * spacing)));
    const around = [[0, 0], [-1, 0], [1, 0], [0, -1], [0, 0.6]];
    return spots.filter(([x, y]) => around.every(([dx, dy]) => this.isLand([x + dx * margin, y + dy * margin]) === onLand));
  }

  strew(spots, namesAt, size = 1) {
    return spots.flatMap((at) => {
      const names = namesAt(at).split(' ');
      const name = names[Math.floor(this.random(names.length))];
      return name === '-' ? [] : glyph(name, at, size * this.random(0.85, 1.15));
    });
  }

  sprites() {
    const { onLand, atSea, ranges } = this.geography;
    const shadow = '<ellipse cy="45" rx="42" ry="8" fill="#0c4a4a" fill-opacity=".18"/>';
    const ripple = '<ellipse cy="34" rx="62" ry="17" fill="#fff" fill-opacity=".16"/>';
    const peaks = ranges.flatMap(({ line, size }) =>
      along(places(line), 44 * size).map(([x, y], i) => ({ ...glyph('peak', [x + (i % 2 ? 10 : -10), y], size * this.random(0.8, 1.2)), room: 42 * size })),
    );
    const landmarks = [...peaks, ...onLand.map((entry) => figure(entry, shadow)), ...atSea.map((entry) => figure(entry, ripple))];
    const banks = [...this.rivers, ...this.geography.lakes.map(places)].flatMap((line) => along(line, 20)).map((at) => ({ at, room: 22 }));
    const taken = [...landmarks, ...banks];
    const isFree = (spot) => taken.every(({ at, room }) => distance(at, spot) > room);
    const isPolar = ([, y]) => y < 190 || y > 1880;
    return [
      ...landmarks,
      ...this.strew(this.spots(42, true, 16).filter(isFree), (at) => this.regions.findLast(({ ring }) => encloses(ring, at)).grows),
      ...this.strew(this.spots(125, false, 55).filter(isFree), (at) => (isPolar(at) ? 'floe floe -' : 'wave wave -')),
    ];
  }

  ground(box) {
    const shallows = [[96, '#17ade0'], [56, '#2cbde6'], [26, '#5ad3ec']];
    const strand = this.strand(box);
    const regions = this.regions.map(({ ring, color }) => `<path d="${rounded(ring, 60)}" fill="${color}" stroke="${color}" stroke-opacity=".45" stroke-width="30"/>`);
    const rivers = this.rivers.map((line) => rounded(line, 60, false)).join('');
    const lakes = this.geography.lakes.map((outline) => rounded(places(outline), 60)).join('');
    return `
      <linearGradient id="sea" x2="0" y2="1"><stop stop-color="#1490d4"/><stop offset=".5" stop-color="#09a3dc"/><stop offset="1" stop-color="#1490d4"/></linearGradient>
      <linearGradient id="shore" x2="0" y2="${height}" gradientUnits="userSpaceOnUse">
        <stop offset=".13" stop-color="#d5f0fc"/><stop offset=".19" stop-color="#f7e7a8"/><stop offset=".8" stop-color="#f7e7a8"/><stop offset=".84" stop-color="#d5f0fc"/>
      </linearGradient>
      <defs><path id="land" d="${this.coast(box)}" fill-rule="evenodd" clip-rule="evenodd"/></defs>
      <clipPath id="inland"><use href="#land"/></clipPath>
      <rect width="${width}" height="${height}" fill="url(#sea)"/>
      <g stroke-linejoin="round" stroke-linecap="round" fill="none">
        ${shallows.map(([reach, color]) => `<path d="${strand}" stroke="${color}" stroke-width="${reach}"/>`).join('')}
        <use href="#land" y="6" fill="#1787b8" stroke="#1787b8" stroke-width="5"/>
        <g clip-path="url(#inland)">${regions.join('')}<path d="${rivers}" stroke="#4fcdf0" stroke-width="6"/><path d="${lakes}" fill="#4fcdf0"/></g>
        <use href="#land" stroke="url(#shore)" stroke-width="5"/>
      </g>`;
  }

  /** Bare ground within an outline, as far as it is land, strewn with what is left there. */
  blight(box, { outline, color, left, spacing, size, scale }) {
    const ring = this.wavy(outline);
    const remains = this.strew(this.spots(spacing, true, 22).filter((at) => encloses(ring, at)), () => left, size);
    const ground = `<clipPath id="inland"><path d="${this.coast(box)}"/></clipPath>
      <path clip-path="url(#inland)" d="${rounded(ring, 60)}" fill="${color}" stroke="${color}" stroke-opacity=".5" stroke-width="30"/>`;
    return svg(box, ground + drawSprites(remains, box), scale);
  }

  /** Drab land and murky coastal water, which fade out at the outline. */
  stain({ box: [x, y, across, down], outline, color, left, scale }) {
    const box = [x - across / 2, y - down / 2, across, down];
    const ring = places(outline);
    const remains = left ? this.strew(this.spots(58, true, 18).filter((at) => encloses(ring, at)), () => left, 0.8) : [];
    // The renderer crops a masked group that reaches far beyond the picture, so far coasts are drawn in to its rim.
    const near = (point) => point.map((value, axis) => Math.min(Math.max(value, box[axis] - 60), box[axis] + box[axis + 2] + 60));
    const strand = this.strand(box, near);
    const murk = [[110, 0.4], [60, 0.55]].map(([reach, opacity]) => `<path d="${strand}" stroke-width="${reach}" stroke-opacity="${opacity}"/>`);
    const drab = `<filter id="soft" x="-.3" y="-.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="18"/></filter>
      <mask id="reach"><path d="${rounded(ring, 60)}" fill="#fff" stroke="#fff" stroke-width="50" filter="url(#soft)"/></mask>
      <g mask="url(#reach)" opacity=".58" stroke-linejoin="round">
        <g fill="none" stroke="#5c8058">${murk.join('')}</g>
        <path d="${strand}" fill-rule="evenodd" fill="${color}" stroke="#e2d6b6" stroke-width="5"/>
      </g>`;
    return svg(box, drab + drawSprites(remains, box), scale);
  }
}

export default async function (tools) {
  const geography = tools.yaml('_geography.yaml');
  const world = new World(geography, await coasts(tools.load), tools);
  const sprites = world.sprites();
  const files = {};
  for (let top = 0, number = 1; top < height; top += tileSize)
    for (let left = 0; left < width; left += tileSize) {
      const box = [left, top, Math.min(tileSize, width - left), Math.min(tileSize, height - top)];
      files[`map${number++}.jpg`] = svg(box, world.ground(box) + drawSprites(sprites, box));
    }
  for (const [file, blight] of Object.entries(geography.blights)) files[`pollution/${file}.png`] = world.blight(blight.box, blight);
  for (const [continent, stain] of Object.entries(geography.stains)) files[`pollution/${continent}stain.png`] = world.stain(stain);
  return files;
}
