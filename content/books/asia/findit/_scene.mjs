import { BOX, readPuzzles } from './_puzzles.mjs';

const item = ({ icon, target: { x, y, side } }) => `<item left="${x}" top="${y}" width="${side}" height="${side}">{{id}}/${icon}</item>`;

const puzzle = ({ file, hidden }) => `
  <puzzle>
    <base left="666" top="480" width="1332" height="960">{{id}}/${file}</base>
    <objects>${hidden.map(item).join('')}</objects>
  </puzzle>`;

export default ({ yaml }) => `
  <part name="page/page" background="">
    <part name="page/game" gamemodule="perception.findit" rewardid="tigre" iterations="4" random="1">
      <statement left="${BOX.left}" fromdevicetop="${BOX.fromTop}" width="${BOX.width}" height="${BOX.height}">{{id}}/objecttofindbg.png</statement>
      <initialpositions><position/><position/><position/></initialpositions>
      <puzzles>${readPuzzles(yaml).map(puzzle).join('')}</puzzles>
      <part name="page/sounds" common="snap"/>
    </part>
    <part name="page/progressbar" left="408" xscale="0.75" yscale="0.75"/>
  </part>`;
