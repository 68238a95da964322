import { BOX, CELL, SIZES } from './_grid.mjs';

const picture = (name, size = CELL) => `<${name} width="${size}" height="${size}">{{id}}/${name}.png</${name}>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="direction.pipes" rewardid="oveja" iterations="4">
      <maze x="${BOX.x}" y="${BOX.y}" maxwidth="${BOX.width}" maxheight="${BOX.height}"/>
      ${['cell', 'straight', 'curve', 'waterstraight', 'watercurve', 'faucet', 'trough'].map((name) => picture(name)).join('')}
      <puzzles>${SIZES.map((size) => `<puzzle rows="${size.split(' ')[0]}" columns="${size.split(' ')[1]}"/>`).join('')}</puzzles>
      <part name="page/character" animal="oveja" left="1130" top="830" scale="0.085"/>
      <part name="page/sounds" common="flipcard water"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
