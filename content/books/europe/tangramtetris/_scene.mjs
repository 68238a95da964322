import { BOARD, SHAPES, TRAY, TRAY_SCALE } from './_tetrominoes.mjs';

// How many blocks come out of the board, round by round.
const PIECES_OUT = [2, 3, 3, 4, 5];

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.tangramtetris" iterations="${PIECES_OUT.length}">
      <piecebase width="${BOARD.cell}" height="${BOARD.cell}" boardcolor="#ffdea2">{{id}}/cell.png</piecebase>
      <puzzlefile>{{id}}/tetris/tetrispuzzles.json</puzzlefile>
      <shapes>${SHAPES.map(({ rows, color }) => `<shape rows="${rows}" color="${color}"/>`).join('')}</shapes>
      <tray scale="${TRAY_SCALE}">${TRAY.map(([x, y]) => `<place left="${x}" top="${y}"/>`).join('')}</tray>
      <loading left="${BOARD.x}" top="${BOARD.y}"/>
      <puzzles>${PIECES_OUT.map((n) => `<puzzle left="${BOARD.x}" top="${BOARD.y}" cellsize="${BOARD.cell}" piecestoplace="${n}"/>`).join('')}</puzzles>
      <part name="page/character" animal="zorro" left="776" top="852" scale="0.04" flip="true"/>
      <part name="page/sounds" common="snap drop"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
