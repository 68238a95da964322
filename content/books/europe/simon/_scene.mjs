import { PADS } from './_pads.mjs';

// Where the buttons stand: four in a square, or five in an arch over the meadow. The child stands at the left.
const LAYOUTS = [
  [[560, 400], [840, 400], [560, 680], [840, 680]],
  [[380, 640], [530, 400], [760, 330], [990, 400], [1060, 660]],
];
const NOTE_DELAY = 750; // ms from the start of one note to the next; every note is shorter

const button = ({ name }) => `
  <button>
    <muteimage width="240" height="240">{{id}}/${name}.png</muteimage>
    <soundimage width="240" height="240">{{id}}/${name}lit.png</soundimage>
    <audiofile>{{id}}/${name}.mp3</audiofile>
  </button>`;

const puzzle = (places) => `
  <puzzle numiterations="5" delaybetweennotes="${NOTE_DELAY}">
    ${places.map(([x, y]) => `<buttonpos x="${x}" y="${y}"/>`).join('')}
  </puzzle>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="memory.simon" random="1">
      <buttons>${PADS.map(button).join('')}</buttons>
      <puzzles>${LAYOUTS.map(puzzle).join('')}</puzzles>
      <part name="page/playbutton"/>
      <part name="page/character" animal="gato" left="190" top="850" scale="0.085" flip="true"/>
      <part name="page/sounds" common="completed"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
