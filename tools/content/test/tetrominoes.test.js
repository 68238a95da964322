import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';
import { projectRoot } from '../lib/content.js';
import { seededRandom } from '../lib/helpers.js';

const { BOARD, SHAPES, cellsOf, puzzleFile, tileBoard } = await import(
  pathToFileURL(path.join(projectRoot, 'content/books/europe/tangramtetris/_tetrominoes.mjs'))
);

// Each piece must be whole and of its shape, numbered from 1 in the order it was laid, which is reading order.
function checkBoard({ rows, columns, pieceNumber, board }) {
  assert.equal(board.length, rows);
  const pieces = new Map();
  board.forEach((line, row) => {
    assert.equal(line.length, columns);
    line.forEach(({ id, type }, column) => {
      assert.ok(Number.isInteger(id) && id >= 1, `the cell ${row}, ${column} is covered`);
      if (!pieces.has(id)) pieces.set(id, { type, cells: [] });
      assert.equal(pieces.get(id).type, type, `the piece ${id} is of one shape`);
      pieces.get(id).cells.push([row, column]);
    });
  });
  assert.equal(pieceNumber, pieces.size + 1, 'the count is one more than the pieces');
  [...pieces.keys()].forEach((id, i) => assert.equal(id, i + 1, 'pieces are numbered in reading order'));
  for (const [id, { type, cells }] of pieces) {
    const shape = SHAPES[type - 1];
    assert.equal(shape.rows[0], '1', `the piece ${id} covers the cell it was laid at`);
    const [top, left] = cells[0];
    assert.deepEqual(cells, cellsOf(shape).map(([r, c]) => [top + r, left + c]), `the piece ${id} is its shape`);
  }
}

test('the generator tiles every board it gives, and gives none for a board that cannot be tiled', () => {
  for (let seed = 1; seed <= 60; ++seed) {
    const random = seededRandom(seed);
    const small = tileBoard(4, 4, random);
    assert.equal(small.pieceNumber, 5, 'four pieces on a 4 x 4 board, counted as five');
    checkBoard(small);
    checkBoard(tileBoard(BOARD.rows, BOARD.columns, random));
    checkBoard(tileBoard(3, 8, random));
  }
  assert.equal(tileBoard(3, 3, seededRandom(1)), null, 'nine cells take no whole number of pieces');
  assert.equal(tileBoard(20, 20, seededRandom(1)), null, 'a hundred pieces lie beyond the depth of the search');
});

test('the puzzle file is the same each time, and its boards differ', () => {
  const first = puzzleFile(BOARD, 200, 115, seededRandom);
  assert.equal(first.length, 200);
  assert.equal(JSON.stringify(puzzleFile(BOARD, 200, 115, seededRandom)), JSON.stringify(first));
  first.forEach(checkBoard);
  assert.ok(new Set(first.map((board) => JSON.stringify(board))).size > 190, 'hardly any board repeats');
});
