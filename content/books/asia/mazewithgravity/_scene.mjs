import { BALL, GOAL, GRIDS, PAIRS, PITCH, WALL } from './_maze.mjs';

const pair = ([ball, goal]) => `
  <pair>
    <character width="${BALL}" height="${BALL}">{{id}}/ball-${ball}.png</character>
    <object width="${GOAL}" height="${GOAL}">{{id}}/goal-${goal}.png</object>
  </pair>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="direction.mazewithgravity" iterations="${GRIDS.length}">
      <maze x="730" y="476" maxwidth="930" maxheight="580"/>
      <wall width="${PITCH}" height="${WALL}">{{id}}/wall.png</wall>
      <cell width="${PITCH}" height="${PITCH}">{{id}}/cell.png</cell>
      <tilthint x="-506" y="256" scale="0.7"/>
      <objects>${PAIRS.map(pair).join('')}</objects>
      <puzzles>${GRIDS.map(([rows, columns]) => `<puzzle rows="${rows}" columns="${columns}"/>`).join('')}</puzzles>
      <part name="page/sounds" common="iterationok bounce"/>
    </part>
    <part name="page/progressbar" left="408" xscale="0.75" yscale="0.75"/>
  </part>`;
