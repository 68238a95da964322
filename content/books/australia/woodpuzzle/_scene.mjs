import { ANIMALS, BOARD, HOLLOWS, PIECE, SHADOW, STARTS } from './_wood.mjs';

const picture = (tag, file, [x, y] = [0, 0]) =>
  `<${tag} left="${x}" top="${y}" width="${PIECE}" height="${PIECE}">{{id}}/${file}</${tag}>`;

const item = ({ name, voice }) => `
  <item${voice ? ` audiofile="${voice}.mp3"` : ''}>
    ${picture('place', `${name}-hollow.png`)}${picture('image', `${name}.png`)}${picture('shadow', `${name}-shadow.png`, SHADOW)}
  </item>`;

const positions = (tag, list, extra = '') =>
  `<${tag}${extra}>${list.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</${tag}>`;

export default () => `
  <part name="page/page">
    <item type="image" id="board" left="${BOARD.x}" top="${BOARD.y}" width="${BOARD.width}" height="${BOARD.height}">{{id}}/board.png</item>
    <part name="page/game" gamemodule="sortandclassify.woodpuzzle" iterations="5">
      ${positions('finalpositions', HOLLOWS)}
      ${positions('initpositions', STARTS, ' random="1"')}
      <items>${ANIMALS.map(item).join('')}</items>
      <part name="page/character" animal="koala" left="1110" top="852" scale="0.075"/>
      <part name="page/sounds" common="iterationok snap"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
