import { SHAPES } from './_strokes.mjs';

// Where the board stands, on which each shape is traced, and where what a shape brings out appears beside it.
export const BOARD = { x: 590, y: 512, width: 700, height: 620 };
export const BESIDE = { x: 1115, y: 470 };
const CELL = 112;

// A figure brings out as many apples, in rows of three, and says its number.
function apples(count) {
  const rows = Math.ceil(count / 3);
  return Array.from({ length: count }, (_, i) => {
    const row = Math.floor(i / 3), inRow = Math.min(3, count - row * 3), column = i % 3;
    const x = BESIDE.x + (column - (inRow - 1) / 2) * CELL, y = BESIDE.y + (row - (rows - 1) / 2) * CELL;
    return `<item type="image" id="apple${i}" left="${x}" top="${y}" width="100" height="100" path="books/common/icons/">apple.png</item>`;
  }).join('');
}

function hidden(id, shape) {
  if (shape.animal)
    return `<hiddenitems audio="${shape.animal}.mp3"><item type="image" id="animal" left="${BESIDE.x}" top="${BESIDE.y}" width="320" height="240" path="books/common/objects/">${shape.animal}.png</item></hiddenitems>`;
  const number = Number(id);
  if (/^[1-9]$/.test(id)) return `<hiddenitems audio="ES_05_0${number}.mp3">${apples(number)}</hiddenitems>`;
  return '';
}

// A round is one shape; its finished picture takes the place of its outline.
const puzzle = ([id, shape]) => `
  <puzzle resultleft="${BOARD.x}" resulttop="${BOARD.y}" resultxoffset="0" resultyoffset="0" resultscale="1">
    <shape id="${id}" left="${BOARD.x}" top="${BOARD.y}" width="${shape.width}" height="${shape.height}">${hidden(id, shape)}</shape>
  </puzzle>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="language.traceshapes" rewardid="buho" random="1" shapespath="{{id}}/shapes/">
      <referencepoints>
        <progresspoint width="74" height="74">{{id}}/progress.png</progresspoint>
        <endpoint>{{id}}/end.png</endpoint>
      </referencepoints>
      <smoke left="1000" top="900" width="1400" height="120">{{id}}/smoke.png</smoke>
      <birds>${[400, 630, 860].map((y) => `<bird left="-200" top="${y}" width="120" height="100">{{id}}/bird.png</bird>`).join('')}</birds>
      <puzzles>${Object.entries(SHAPES).map(puzzle).join('')}</puzzles>
      <part name="page/character" animal="buho" left="128" top="806" scale="0.075"/>
      <part name="page/sounds" common="progressok"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
