import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { Content, projectRoot } from '../lib/content.js';
import { expandSvg } from '../lib/svg.js';
import { Bitmap } from '../rigs/bitmap.js';

const folder = 'resource/album/tradingcards/animals';
const content = new Content(path.join(projectRoot, 'content'));
const draw = (inside) => Bitmap.render(expandSvg(content, 'test.svg', `<svg width="300" height="200">${inside}</svg>`));
const isNear = (value, wanted) => Math.abs(value - wanted) <= 2;

test('every card animal stands where it is put, as large as its height and width allow', () => {
  const rigs = content.list(folder).filter((source) => source.endsWith('.rig.yaml'));
  assert.ok(rigs.length);
  for (const name of rigs.map((source) => path.basename(source, '.rig.yaml'))) {
    const { left, top, right, bottom } = draw(`<animal name="${name}" x="150" y="180" size="100" width="120"/>`).bounds();
    assert.ok(isNear((left + right) / 2, 150) && isNear(bottom, 180), `${name} is out of place`);
    assert.ok(isNear(Math.max(bottom - top - 100, right - left - 120), 0), `${name} has the wrong size`);
  }
  assert.throws(() => draw('<animal name="snark"/>'), /no animal "snark"/);
});

test('a stock picture put on the ground stands on it, however wide a margin it leaves below itself', () => {
  for (const name of ['red-apple', 'lemon', 'kangaroo', 'soap']) {
    const { left, right, bottom } = draw(`<stock name="${name}" x="150" y="180" size="100" anchor="bottom"/>`).bounds();
    assert.ok(isNear((left + right) / 2, 150) && isNear(bottom, 180), `${name} stands at ${bottom}`);
  }
});

test('a placed drawing keeps its mouth shut', () => {
  const tongue = [0xff, 0x87, 0x98];
  const showsTongue = (inside) => Buffer.from(draw(inside).data).includes(Buffer.from(tongue));
  assert.ok(showsTongue('<part name="figure/mouth" look="mouth.open" x="150" y="100"/>'));
  assert.ok(!showsTongue(`<part name="/${folder}/_oso" x="150" y="200"/>`));
  assert.ok(!showsTongue('<animal name="oso" x="150" y="200" size="200"/>'));
});
