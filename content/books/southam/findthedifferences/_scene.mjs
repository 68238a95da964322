import { CORNER, FRAME, MARKER, SIZE, readPuzzles } from './_puzzles.mjs';

const position = ({ x, y }) => `<position x="${CORNER.x + x}" y="${CORNER.y + y}"/>`;

const puzzle = ({ file, targets }) => `
  <puzzle>
    <image x="${CORNER.x - FRAME + SIZE.width / 2}" y="${CORNER.y - FRAME + SIZE.height / 2}"
           width="${SIZE.width}" height="${SIZE.height}">{{id}}/${file}</image>
    <differences>${targets.map(position).join('')}</differences>
  </puzzle>`;

export default ({ yaml }) => `
  <part name="page/page">
    <part name="page/game" gamemodule="perception.findthedifferences" rewardid="pez" iterations="3" random="1">
      <hint image="hintbutton.png" selectedimage="hintbutton_selected.png" left="1248" top="530" width="96" height="96"/>
      <marker width="${MARKER}" height="${MARKER}">{{id}}/marker.png</marker>
      <part name="page/character" animal="pez" scale="0.031" left="1246" top="800"/>
      <puzzles>${readPuzzles(yaml).map(puzzle).join('')}</puzzles>
      <part name="page/sounds" common="snap"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
