import { HOMES, MARGIN, PICTURE, PIECE, PUZZLES, onArea } from './_gaps.mjs';

const side = PIECE + 2 * MARGIN;
const { x, y, width, height, frame } = PICTURE;

const piece = (n, [shape, ...point]) => {
  const [left, top] = onArea(point);
  return `<item left="${left}" top="${top}" width="${side}" height="${side}">{{id}}/piece${n}${shape}.png</item>`;
};

const puzzle = ({ gaps }, i) => `
  <puzzle>
    <base type="image" left="${x}" top="${y}" width="${width + 2 * frame}" height="${height + 2 * frame}">{{id}}/board${i + 1}.png</base>
    <pieces>${gaps.map((gap) => piece(i + 1, gap)).join('')}</pieces>
  </puzzle>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.fillthegaps" iterations="5" random="1">
      <originalpositions>${HOMES.map(([left, top]) => `<position x="${left}" y="${top}"/>`).join('')}</originalpositions>
      <puzzles>${PUZZLES.map(puzzle).join('')}</puzzles>
      <part name="page/character" animal="leon" left="1135" top="848" scale="0.075"/>
      <part name="page/sounds" common="snap completed"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
