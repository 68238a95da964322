// Lays pictures side by side on one labelled sheet, to look at many at once.
//   node sheet.js OUT.png [--cell PIXELS] [--ground COLOUR] PICTURE...
import path from 'node:path';
import { parseArgs } from 'node:util';
import sharp from 'sharp';
import { rasterize } from './lib/svg.js';
import { element } from './lib/template.js';

const sheetWidth = 1800;
const labelHeight = 22;

const { values, positionals } = parseArgs({
  options: { cell: { type: 'string', default: '220' }, ground: { type: 'string', default: '#9fcfe6' } },
  allowPositionals: true,
});
const [out, ...files] = positionals;
const cell = Number(values.cell);
const columns = Math.min(files.length, Math.max(1, Math.floor(sheetWidth / cell)));
const fit = { width: cell - 8, height: cell - 8, fit: 'inside', withoutEnlargement: true };
const pictures = await Promise.all(files.map((file) => sharp(file).resize(fit).png().toBuffer({ resolveWithObject: true })));
const rowHeight = Math.max(...pictures.map(({ info }) => info.height)) + labelHeight + 4;
const corners = files.map((_, i) => ({ left: (i % columns) * cell + 4, top: Math.floor(i / columns) * rowHeight + labelHeight }));

const labels = files.map((file, i) =>
  element('text', { x: corners[i].left, y: corners[i].top - 5, 'font-size': 15 }, [file.split(path.sep).slice(-2).join('/')]),
);
const size = { width: columns * cell, height: Math.ceil(files.length / columns) * rowHeight };
const ground = rasterize(element('svg', size, [element('rect', { ...size, fill: values.ground }), ...labels]));
await sharp(ground.asPng())
  .composite(pictures.map(({ data }, i) => ({ input: data, ...corners[i] })))
  .toFile(out);
