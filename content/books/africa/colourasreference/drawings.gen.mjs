import { DRAWINGS, lineArtOf, shapesOf } from './_drawings.mjs';

export default () =>
  Object.fromEntries(DRAWINGS.flatMap((drawing) => [
    [`drawings/${drawing.id}.json`, shapesOf(drawing)],
    [`drawings/${drawing.id}.png`, lineArtOf(drawing)],
  ]));
