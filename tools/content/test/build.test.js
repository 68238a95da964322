import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { Content, toolsRoot } from '../lib/content.js';

const picture = (inside) => `<svg width="8" height="8">${inside}</svg>`;
const dot = (color) => `<svg><circle r="6" fill="${color}"/></svg>`;
const healthy = {
  '_parts/dot.svg': dot('red'),
  'dotted.svg': picture('<part name="dot" x="{{random(8)}}"/>'),
  'plain.jpg.svg': picture('<rect width="8" height="8"/>'),
  'books/page.xml': '<layer><image>../dotted.png</image></layer>',
};

/** A content tree with a cache and a resource directory of its own. */
function project(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'frostfin-content-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const [content, out, cache] = ['content', 'out', 'cache'].map((name) => path.join(root, name));
  const write = (sources) => {
    for (const [name, text] of Object.entries(sources)) {
      fs.mkdirSync(path.dirname(path.join(content, name)), { recursive: true });
      fs.writeFileSync(path.join(content, name), text);
    }
  };
  write(healthy);
  return {
    write,
    removeSource: (name) => fs.rmSync(path.join(content, name)),
    removeResult: (name) => fs.rmSync(path.join(out, name)),
    build(...options) {
      const command = [path.join(toolsRoot, 'build.js'), '--content', content, '--out', out, ...options];
      const env = { ...process.env, FROSTFIN_CACHE: cache, CMAKE_BUILD_PARALLEL_LEVEL: '1' };
      const { status, stdout, stderr } = spawnSync(process.execPath, command, { env, encoding: 'utf8' });
      return { status, stderr, jobs: Number(/(\d+) jobs run/.exec(stdout)?.[1] ?? 0) };
    },
    /** The hash of each file made. */
    results() {
      const made = new Content(out);
      return Object.fromEntries(made.list().map((file) => [file, made.hashOf(file)]));
    },
  };
}

const faults = [
  ['malformed markup', 'dotted.svg', picture('<g>'), /tag mismatch/],
  ['malformed YAML', 'sparks.json.yaml', 'speed: [1', /sequence/],
  ['a bad expression in a part', '_parts/dot.svg', dot('{{mauve}}'), /mauve/],
  ['an unknown part', 'dotted.svg', picture('<part name="blot"/>'), /no part "blot"/],
  ['an unknown stock picture', 'dotted.svg', picture('<stock name="snark"/>'), /no stock picture "snark"/],
  ['a missing translation', 'strings.yaml', 'Play: { es: a, pt: b, it: c, ru: d }', /no translation in de/],
  ['a file that is named but not made', 'books/page.xml', '<image>../lost.png</image>', /names lost\.png/],
];

for (const [fault, source, text, reason] of faults)
  test(`${fault} stops every build, with the file's name, until it is mended`, (t) => {
    const tree = project(t);
    assert.equal(tree.build().status, 0);
    const before = tree.results();

    tree.write({ [source]: text });
    for (const { status, stderr } of [tree.build(), tree.build()]) {
      assert.equal(status, 1);
      assert.ok(stderr.startsWith(`error: ${source}: `), stderr);
      assert.match(stderr, reason);
    }

    tree.removeSource(source);
    tree.write(healthy);
    assert.equal(tree.build().status, 0);
    assert.deepEqual(tree.results(), before);
  });

test('only what a change touches is made again', (t) => {
  const tree = project(t);
  tree.build();
  const before = tree.results();
  assert.equal(tree.build().jobs, 0);

  tree.write({ '_parts/dot.svg': dot('blue') });
  assert.equal(tree.build().jobs, 1);
  const changed = Object.entries(tree.results()).filter(([file, hash]) => before[file] !== hash);
  assert.deepEqual(changed.map(([file]) => file), ['dotted.png']);
});

test('a build of some sources, a lost result and a removed source are all made good', (t) => {
  const tree = project(t);
  tree.build('--only', 'plain');
  tree.build();
  assert.deepEqual(Object.keys(tree.results()), ['books/page.xml', 'dotted.png', 'plain.jpg']);

  tree.removeResult('dotted.png');
  tree.build();
  assert.ok('dotted.png' in tree.results());

  tree.removeSource('plain.jpg.svg');
  tree.build();
  assert.deepEqual(Object.keys(tree.results()), ['books/page.xml', 'dotted.png']);
});

test('two builds from nothing give the same bytes', (t) => {
  const [first, second] = [project(t), project(t)];
  for (const tree of [first, second]) assert.equal(tree.build().jobs, 3);
  assert.deepEqual(first.results(), second.results());
});
