// A sheet for looking at a rig without the app: the drawing with its grid, pivots and regions,
// and beside it a row of poses for each animation.
import sharp from 'sharp';
import { element } from '../lib/template.js';
import { Bitmap } from './bitmap.js';

const POSES = 8,
  CELL = 200,
  OVERSAMPLING = 2,
  CHART = 800;
const PAPER = '#cfe9f7';

const sample = (curve, progress, rest) => (curve ? curve[Math.round(progress * (curve.length - 1))] : rest);

/** For each bone, a function from a point of the figure at rest to where the bone takes it. */
function poseBones(skeleton, animation, progress) {
  const posed = [];
  for (const { name, parent, x, y } of skeleton.bones) {
    const value = (curve, rest) => sample(animation.bones[name]?.[curve], progress, rest);
    const above = posed[parent] ?? { pivot: [0, 0], move: (point) => point };
    const pivot = [above.pivot[0] + x, above.pivot[1] + y],
      angle = (value('rotation', 0) * Math.PI) / 180;
    const move = (point) => {
      const dx = (point[0] - pivot[0]) * value('xScale', 1),
        dy = (point[1] - pivot[1]) * value('yScale', 1);
      return above.move([
        pivot[0] + value('x', 0) + dx * Math.cos(angle) - dy * Math.sin(angle),
        pivot[1] + value('y', 0) + dx * Math.sin(angle) + dy * Math.cos(angle),
      ]);
    };
    posed.push({ pivot, move });
  }
  return posed;
}

/** The triangles of a pose, back to front, each with its corners and tint. */
function pose({ skeleton, regions }, animation, progress, skin) {
  const bones = poseBones(skeleton, animation, progress);
  return skeleton.slots.flatMap((slot) => {
    const curves = animation.slots[slot.name] ?? {};
    const [, shown] = curves.attachment?.findLast(([time]) => time <= progress * animation.duration) ?? [
      0,
      slot.attachment,
    ];
    const mesh = skeleton.skins[skin]?.[slot.name]?.[shown] ?? skeleton.skins.default[slot.name]?.[shown];
    if (!mesh) return [];
    const [left, top, width, height] = regions[mesh.region];
    const corners = mesh.vertices.map(([x, y, u, v, ...weights]) => {
      const corner = { x: 0, y: 0, u: left + u * width, v: top + v * height };
      const total = weights.reduce((sum, weight, i) => sum + (i % 2) * weight, 0);
      for (let i = 0; i < weights.length; i += 2) {
        const moved = bones[weights[i]].move([x, y]);
        corner.x += (moved[0] * weights[i + 1]) / total;
        corner.y += (moved[1] * weights[i + 1]) / total;
      }
      return corner;
    });
    const alpha = sample(curves.a, progress, slot.alpha);
    const tint = [...[...'rgb'].map((name) => alpha * sample(curves[name], progress, 1)), alpha];
    return mesh.triangles.flatMap((_, i, all) =>
      i % 3 ? [] : [{ tint, corners: all.slice(i, i + 3).map((k) => corners[k]) }],
    );
  });
}

function fillTriangle(sheet, page, [a, b, c], tint) {
  const area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  for (let y = Math.ceil(Math.min(a.y, b.y, c.y)); y < Math.max(a.y, b.y, c.y); y++)
    for (let x = Math.ceil(Math.min(a.x, b.x, c.x)); x < Math.max(a.x, b.x, c.x); x++) {
      const s = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
      const t = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
      if (!(s >= 0 && t >= 0 && s + t <= 1)) continue;
      const texel = page.pixel(...['u', 'v'].map((k) => Math.floor(a[k] + s * (b[k] - a[k]) + t * (c[k] - a[k]))));
      const pixel = sheet.pixel(x, y),
        cover = (texel[3] * tint[3]) / 255;
      for (let i = 0; i < 4; i++) pixel[i] = Math.min(255, texel[i] * tint[i] + pixel[i] * (1 - cover));
    }
}

async function drawPoses(rig, names, skin) {
  const rows = names.map((name) =>
    Array.from({ length: POSES }, (_, i) => pose(rig, rig.skeleton.animations[name], i / (POSES - 1), skin)),
  );
  const corners = rows.flat(2).flatMap((triangle) => triangle.corners);
  const extreme = (pick, axis) => corners.reduce((most, corner) => pick(most, corner[axis]), corners[0][axis]);
  const left = extreme(Math.min, 'x'),
    top = extreme(Math.min, 'y'),
    columns = names.length === 1 ? POSES / 2 : POSES;
  const cell = (POSES * CELL * OVERSAMPLING) / columns;
  const scale = (cell - 4) / Math.max(extreme(Math.max, 'x') - left, extreme(Math.max, 'y') - top);
  const sheet = new Bitmap(columns * cell, ((rows.length * POSES) / columns) * cell);
  rows.flat().forEach((triangles, i) => {
    const x = (i % columns) * cell - left * scale,
      y = Math.floor(i / columns) * cell - top * scale;
    const place = (corner) => ({ ...corner, x: x + corner.x * scale, y: y + corner.y * scale });
    for (const triangle of triangles) fillTriangle(sheet, rig.page, triangle.corners.map(place), triangle.tint);
  });
  return sharp(await sheet.png())
    .resize(POSES * CELL)
    .toBuffer();
}

const draw = (attributes, raw) => Bitmap.render(element('svg', { ...attributes, 'font-weight': 700 }, [{ raw }])).png();

async function drawChart({ figure: { frame, pictures }, bones }) {
  const [width, height] = [frame.width / frame.scale, frame.height / frame.scale];
  const pixel = Math.max(width, height) / CHART,
    step = [5, 10, 20, 50, 100, 200].find((size) => size > 40 * pixel) ?? 500;
  const label = (text, x, y, fill) =>
    `<text x="${x}" y="${y}" font-size="${14 * pixel}" fill="${fill}" stroke="#fff" stroke-width="${3 * pixel}" paint-order="stroke">${text}</text>`;
  let markup = '';
  for (const { bitmap } of pictures.filter(({ id, slot }) => id === slot))
    markup += `<image x="${frame.left}" y="${frame.top}" width="${width}" height="${height}" href="data:image/png;base64,${(await bitmap.png()).toString('base64')}"/>`;
  for (
    let at = step * Math.ceil(Math.min(frame.left, frame.top) / step);
    at < Math.max(frame.left + width, frame.top + height);
    at += step
  )
    markup += `<path d="M${at} ${frame.top}v${height}M${frame.left} ${at}h${width}" stroke="#06c8" stroke-width="${pixel}"/>
      ${label(at, at, frame.top + 14 * pixel, '#036')}${label(at, frame.left, at, '#036')}`;
  for (const {
    name,
    at: [x, y],
    region = [],
  } of bones.values())
    markup += `<polygon points="${region.join(' ')}" fill="#f0a2" stroke="#f0a" stroke-width="${pixel}"/>
      <circle cx="${x}" cy="${y}" r="${5 * pixel}" fill="#f00"/>${label(name, x + 7 * pixel, y, '#c00')}`;
  return draw({ width: CHART, height: CHART, viewBox: `${frame.left} ${frame.top} ${width} ${height}` }, markup);
}

/** A PNG of a compiled rig, with all its animations or with those named. */
export async function previewRig(rig, { animations = Object.keys(rig.skeleton.animations), skin = 'default' }) {
  const height = Math.max(CHART, animations.length * CELL);
  const captions = animations.map((name, row) => `<text y="${row * CELL + 16}" font-size="18">${name}</text>`);
  const layers = [{ input: await drawChart(rig), left: 0, top: 0 }];
  if (animations.length)
    layers.push(
      { input: await drawPoses(rig, animations, skin), left: CHART, top: 0 },
      { input: await draw({ width: CELL, height }, captions.join('')), left: CHART, top: 0 },
    );
  return sharp({ create: { width: CHART + POSES * CELL, height, channels: 3, background: PAPER } })
    .composite(layers)
    .png()
    .toBuffer();
}
