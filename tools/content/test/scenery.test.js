import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { Content, projectRoot } from '../lib/content.js';
import { expandSvg, rasterize } from '../lib/svg.js';

const content = new Content(path.join(projectRoot, 'content'));
const draw = (part) => rasterize(expandSvg(content, 'test.svg', `<svg width="1332" height="960">${part}</svg>`), 1 / 12).pixels;

// The build draws only the variations that some page uses, and a gap would show black in its JPEG.
test('every landscape fills the picture at every hour, also when flipped', () => {
  for (const source of content.list('_parts/scenery'))
    for (const [i, time] of ['day', 'morning', 'sunset', 'night'].entries()) {
      const pixels = draw(`<part name="/${source.replace('.svg', '')}" time="${time}" flip="${i % 2 === 1}"/>`);
      assert.ok(pixels.every((value, at) => at % 4 !== 3 || value > 250), `${source} has a gap at ${time}`);
    }
});
