// Every traceable shape's checkpoint file, mask, outline and finished picture, from its strokes alone.
import { MASK, SHAPES, TRACK, checkpoints, pathOf } from './_strokes.mjs';

const COLOURS = ['#ff8a3d', '#38b0ec', '#63c74d', '#a678e8', '#ff5f7e', '#ffc42e'];

const round = 'fill="none" stroke-linecap="round" stroke-linejoin="round"';

function picture({ width, height }, body) {
  return `<svg width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">${body}</svg>`;
}

const paths = (shape, attributes) => shape.strokes.map((stroke) => `<path d="${pathOf(stroke)}" ${round} ${attributes}/>`).join('');

// The way to go: a soft track with a dotted line along its middle.
const outline = (shape) =>
  picture(shape, `
    <g transform="translate(0 7)">${paths(shape, `stroke="#3b3355" stroke-opacity=".18" stroke-width="${TRACK + 6}"`)}</g>
    ${paths(shape, `stroke="#c7813a" stroke-width="${TRACK + 8}"`)}
    ${paths(shape, `stroke="#fff8e7" stroke-width="${TRACK - 4}"`)}
    ${paths(shape, 'stroke="#d9c7e8" stroke-width="10" stroke-dasharray="0.1 24"')}`);

const finished = (shape, colour) =>
  picture(shape, `
    <g transform="translate(0 7)">${paths(shape, `stroke="#3b3355" stroke-opacity=".2" stroke-width="${TRACK}"`)}</g>
    ${paths(shape, `stroke="{{darker('${colour}', .25)}}" stroke-width="${TRACK}"`)}
    ${paths(shape, `stroke="${colour}" stroke-width="${TRACK - 16}"`)}
    <g transform="translate(-7 -9)">${paths(shape, 'stroke="#fff" stroke-opacity=".35" stroke-width="22"')}</g>`);

const mask = (shape) =>
  picture(shape, `<rect x="${-shape.width / 2}" y="${-shape.height / 2}" width="${shape.width}" height="${shape.height}" fill="#000"/>
    ${paths(shape, `stroke="#fff" stroke-width="${MASK}"`)}`);

export default () =>
  Object.fromEntries(
    Object.entries(SHAPES).flatMap(([id, shape], i) => [
      [`shapes/${id}.json`, { id, mask: `mask${id}.png`, paths: shape.strokes.map(checkpoints) }],
      [`shapes/mask${id}.png`, mask(shape)],
      [`shapes/placeholders/placeholder${id}.png`, outline(shape)],
      [`shapes/placeholders/${id}.png`, finished(shape, COLOURS[i % COLOURS.length])],
    ]),
  );
