import assert from 'node:assert/strict';
import test from 'node:test';
import YAML from 'yaml';
import { parse } from '../lib/template.js';
import { compileRig } from '../rigs/compile.js';
import { rigSettings } from '../rigs.js';

const drawing = parse(
  `<svg viewBox="0 0 100 100">
     <rect id="body" x="10" y="40" width="80" height="20"/>
     <rect id="earLeft" x="20" y="10" width="10" height="30"/> <rect id="earRight" x="70" y="10" width="10" height="30"/>
     <circle id="eyes.closed" cx="20" cy="50" r="3"/> <rect id="body@winter" x="10" y="40" width="80" height="20" fill="red"/>
   </svg>`,
  'drawing',
);
const bones =
  'bones: { body: [50, 50], earLeft: [35, 40], earRight: [65, 40], tail: { at: [70, 50], region: box 70 0 100 100, soft: 10 } }';
const compile = (text, template) => compileRig(YAML.parse(`texture: 100\n${text}`), drawing, template).skeleton;

test('a figure stands on its origin at its height, and bends only inside a region', () => {
  const { slots, skins } = compile(`height: 500\n${bones}`);
  assert.deepEqual(
    slots.map(({ attachment }) => attachment),
    ['body', 'earLeft', 'earRight', null],
  );
  assert.deepEqual(Object.keys(skins.winter), ['body']);
  const top = Math.min(...skins.default.earLeft.earLeft.vertices.map(([, y]) => y));
  assert.ok(Math.abs(top + 500) < 15, `the top is at ${top}`);
  for (const [x, , , , ...weights] of skins.default.body.body.vertices) {
    if (x < 170) assert.deepEqual(weights, [1, 1]);
    if (x > 330) assert.deepEqual(weights, [4, 1]);
  }
});

test('a template moves the bones that there are, and a rig adds to it', () => {
  const ok = {
    duration: 1,
    'ear|wing.lift': '0.5 10',
    'root.y': '0.5 -10%',
    'eyes.show': '0.2 happy|closed, 0.8 rest',
  };
  const { animations } = compile(`height: 500\n${bones}\nanimations: { ok: { events: 0.1 playFX moo } }`, {
    animations: { ok },
  });
  const { earLeft, earRight, root } = animations.ok.bones;
  assert.deepEqual(
    [0, 15, 30].map((i) => earLeft.rotation[i]),
    [0, 10, 0],
  );
  assert.deepEqual([earRight.rotation[15], root.y[15]], [-10, -50]);
  assert.deepEqual(animations.ok.slots.eyes.attachment, [
    [0.2, 'closed'],
    [0.8, null],
  ]);
  assert.deepEqual(animations.ok.events, [{ time: 0.1, name: 'playFX', text: 'moo' }]);
});

test('a part of less detail takes fewer pixels of the page and shows the same piece of the drawing', () => {
  const rig = (parts) => compileRig(YAML.parse(`texture: 100\n${bones}\n${parts}`), drawing);
  const sharp = rig(''),
    soft = rig('parts: { body: { detail: 0.5 } }');
  const [, , width, height] = sharp.regions.body;
  assert.deepEqual(soft.regions.body.slice(2), [Math.round(width / 2), Math.round(height / 2)]);
  assert.deepEqual(soft.skeleton.skins, sharp.skeleton.skins);
  assert.deepEqual(soft.regions.earLeft.slice(2), sharp.regions.earLeft.slice(2));
  assert.throws(() => rig('parts: { body: { detail: 2 } }'), /detail/);
});

test('a slip in a rig is named', () => {
  const keyed = (line) => `${bones}\nanimations: { wave: { duration: 1, ${line} } }`;
  for (const [text, message] of [
    ['hieght: 5', /"hieght" is not one of/],
    ['bones: { a: { at: [0, 0], parent: a } }', /its own ancestor/],
    ['bones: { a: { at: [0, 0], region: box 0 90 9 99 } }', /misses the picture/],
    [keyed('nose.x: 1'), /"wave", nose.x: there is no such bone/],
    [keyed('body.x: 2 5'), /within the duration/],
    [keyed('eyes.show: 0 wide'), /no attachment "wide"/],
  ])
    assert.throws(() => compile(text), message);
});

test('a rig like another takes its settings and its drawing, but for those it gives', () => {
  const files = {
    'chests/big.rig.yaml': { texture: 720, origin: [0, 0], parts: { rays: { detail: 0.5 } } },
    'chests/small.rig.yaml': { like: 'big.rig.yaml', texture: 240 },
  };
  const content = { yaml: (file) => structuredClone(files[file]) };
  assert.deepEqual(rigSettings('chests/small.rig.yaml', content), {
    drawing: '_big.svg',
    texture: 240,
    origin: [0, 0],
    parts: { rays: { detail: 0.5 } },
  });
  assert.deepEqual(rigSettings('chests/big.rig.yaml', content), files['chests/big.rig.yaml']);
});

test('a faded part leaves the figure its box, and its pixels as many as when it shows', () => {
  const glowing = parse(
    `<svg viewBox="0 0 300 300">
       <circle id="glow" cx="150" cy="150" r="140"/> <rect id="body" x="100" y="130" width="100" height="40"/>
     </svg>`,
    'drawing',
  );
  const rig = (parts) => compileRig(YAML.parse(`texture: 100\nheight: 50\n${parts}`), glowing);
  const shown = rig(''),
    faded = rig('parts: { glow: { alpha: 0 } }');
  assert.deepEqual(faded.regions.body.slice(2), shown.regions.body.slice(2));
  const bottom = (result) => Math.max(...result.skeleton.skins.default.body.body.vertices.map(([, y]) => y));
  // The body's lower edge stands on the origin, but for the margin round its picture.
  assert.ok(Math.abs(bottom(faded)) < 6, `the body ends at ${bottom(faded)}, not on its origin`);
  assert.ok(bottom(shown) < -15, 'the glow that shows sets the box');
});
